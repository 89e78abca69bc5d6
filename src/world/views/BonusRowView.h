/*
 * Shows one bonus as three labels. Setup also activates the row, so an owner that wants it hidden
 * must call SetActive(false) after Setup.
 */
#pragma once

#include "platform/controls/Label.h"

namespace halcyon {

// Who gains, what, and how much.
class BonusRowView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Label, title);
  HALCYON_CONTROL(Label, icons);
  HALCYON_CONTROL(Label, value);

 public:
  using Node::Node;

  void Setup(std::string title, std::string icons, std::string value) {
    _title.SetText(std::move(title));
    _icons.SetText(std::move(icons));
    _value.SetText(std::move(value));
    SetActive(true);
  }
};

}  // namespace halcyon
