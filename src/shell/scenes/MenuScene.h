#pragma once

#include "platform/Scene.h"
#include "platform/controls/ViewList.h"
#include "shell/views/CityChoiceView.h"
#include "shell/views/CommandView.h"

namespace halcyon {

// The main menu: begin with one of the cities, or go on with the last game.
class MenuScene : public Scene {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Label, title);
  HALCYON_LIST(CityChoiceView, cities);
  HALCYON_CONTROL(CommandView, resume);
  HALCYON_CONTROL(CommandView, quit);

 public:
  void Start() override;
};

}  // namespace halcyon
