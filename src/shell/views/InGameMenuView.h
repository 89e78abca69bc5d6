/*
 * Holds the title and the commands of the menu opened during a game, modal and hidden from the
 * start.
 */
#pragma once

#include "shell/views/CommandView.h"

namespace halcyon {

// The panel behind the top bar's menu button.
class InGameMenuView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Label, title);
  // The constructor gives these neither caption nor action, so the owner has to call Setup on
  // each.
  HALCYON_CONTROL(CommandView, resume);
  HALCYON_CONTROL(CommandView, save);
  HALCYON_CONTROL(CommandView, load);
  HALCYON_CONTROL(CommandView, settings);
  HALCYON_CONTROL(CommandView, restart);
  HALCYON_CONTROL(CommandView, support);
  HALCYON_CONTROL(CommandView, mainMenu);
  HALCYON_CONTROL(CommandView, quit);

 public:
  explicit InGameMenuView(Node* parent) : Node(parent) {
    MakeModal(Layer::GameMenu);
    SetActive(false);
    RichTextExtension::Translate(_title, "game_menu_title");
  }
};

}  // namespace halcyon
