/*
 * Declares a heading that follows the city context attached to it.
 */
#pragma once

#include "core/ContextView.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "state/CityContext.h"

namespace halcyon {

// The selected city's shield, name and temper.
class CityInfoView : public Node, public ContextView<CityContext> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Image, icon);
  HALCYON_CONTROL(Label, name);
  // Hidden until the city is explored.
  HALCYON_CONTROL(Label, type);
  HALCYON_CONTROL(Label, relation);

 public:
  // The owner attaches the city later, and UpdateState counts on having one.
  explicit CityInfoView(Node* parent) : Node(parent), ContextView(this) {}

 private:
  void UpdateState() override;
};

}  // namespace halcyon
