/*
 * Holds the cards for gifts, culture, alliance and help.
 */
#pragma once

#include "world/views/diplomacy/CityTab.h"

namespace halcyon {

// The envoys' tab.
class CityChatsOption : public CityTab {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(CityOptionView, gifts);
  HALCYON_CONTROL(CityOptionView, changeCulture);
  HALCYON_CONTROL(CityOptionView, alliance);
  HALCYON_CONTROL(CityOptionView, askForHelp);

 public:
  explicit CityChatsOption(Node* parent);

 private:
  void UpdateState() override;
  std::string Condition(int relation) const;
  // The other overload, followed by a price in gold that is coloured by whether the player's gold
  // covers it.
  std::string Condition(int relation, int cost) const;
};

}  // namespace halcyon
