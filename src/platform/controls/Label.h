/*
 * Holds a string that a layout reads as a Qt property, with a change signal when SetText stores a
 * different text.
 */
#pragma once

#include <string>

#include "platform/controls/Node.h"

namespace halcyon {

// A text in the game's markup.
class Label : public Node {
  Q_OBJECT
  QML_NAMED_ELEMENT(LabelControl)
  QML_UNCREATABLE("")
  Q_PROPERTY(QString text READ LayoutText NOTIFY changed)

 public:
  using Node::Node;

  const std::string& Text() const { return _text; }
  void SetText(std::string text) { Assign(_text, std::move(text)); }

 private:
  QString LayoutText() const { return QString::fromStdString(_text); }

  std::string _text;
};

}  // namespace halcyon
