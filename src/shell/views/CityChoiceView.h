/*
 * Fills in a city's banner, name and motto once, as the view is built, and leaves the button's
 * action to the owner.
 */
#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "services/LocalizationSystem.h"
#include "state/HomeRecords.h"

namespace halcyon {

// A home city on the main menu.
class CityChoiceView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Button, button);
  HALCYON_CONTROL(Image, banner);
  HALCYON_CONTROL(Label, name);
  HALCYON_CONTROL(Label, motto);

 public:
  CityChoiceView(Node* parent, const GameModel& city) : Node(parent) {
    _banner.SetSprite(city.CityBannerIcon);
    _name.SetText(Texts().GetCityName(city.Id));
    // The key is the prefix and the id: an id of north gives city_features_descr_north.
    _motto.SetText(Text("city_features_descr_" + city.Id));
  }
};

}  // namespace halcyon
