#pragma once

#include "core/ContextView.h"
#include "platform/controls/Button.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "state/CityContext.h"

namespace halcyon {

// A city in the diplomacy menu's list. It shows itself once the city has appeared.
class CityCardView : public Node, public ContextView<CityContext> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(bool selected MEMBER _selected NOTIFY changed)
  HALCYON_CONTROL(Button, button);
  HALCYON_CONTROL(Image, icon);
  HALCYON_CONTROL(Image, background);
  HALCYON_CONTROL(Label, name);
  HALCYON_CONTROL(Label, relation);
  HALCYON_CONTROL(Label, cityClass);
  // What it sells and wants, or what the running route carries.
  HALCYON_CONTROL(Label, trade);
  HALCYON_CONTROL(Image, statusIcon);

 public:
  CityCardView(Node* parent, CityContext& city);

  void SetSelected(bool selected) { Assign(_selected, selected); }

 private:
  void UpdateState() override;
  void UpdateTradeIcons(const CityContext& city);

  bool _selected = false;
};

}  // namespace halcyon
