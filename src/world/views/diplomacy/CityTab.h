#pragma once

#include "core/ContextView.h"
#include "state/CityContext.h"
#include "ui/CityOptionView.h"

namespace halcyon {

// A page of the diplomacy menu, about one city.
class CityTab : public Node, public ContextView<CityContext> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  // Stands in place of the cards when the city will have none of them.
  HALCYON_CONTROL(Label, notice);

 public:
  void Show(CityContext& city);
  void Hide();

 protected:
  explicit CityTab(Node* parent);

  CityContext& City() const { return *GetContext(); }
  // True if there is a notice; an empty key takes it away.
  bool ShowNotice(std::string_view key);
  // A card is reachable only while there is no notice.
  void Wire(CityOptionView& card, std::function<void()> order);
  static void Offer(CityOptionView& card, bool enabled, std::string_view reward, std::string_view condition,
                    std::string_view actionKey);

 private:
  std::vector<CityOptionView*> _cards;
};

}  // namespace halcyon
