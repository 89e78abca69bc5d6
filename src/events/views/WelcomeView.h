#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "platform/controls/ViewList.h"

namespace halcyon {

// One grade of victory on the welcome screen: its medal, its name and the turn by which it is won.
class WinItemView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Label, target);
  HALCYON_CONTROL(Label, title);
  HALCYON_CONTROL(Image, icon);

 public:
  using Node::Node;

  void Setup(std::string title, std::string target, const Sprite& icon);
};

// Shown once as a new game begins: the city's goal, its style and the five grades of victory, lowest first.
class WelcomeView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Label, title);
  HALCYON_CONTROL(Label, message);
  HALCYON_CONTROL(Image, shield1);
  HALCYON_CONTROL(Image, shield2);
  HALCYON_CONTROL(Label, bonus);
  HALCYON_CONTROL(Label, goal);
  HALCYON_LIST(WinItemView, items);
  HALCYON_CONTROL(Button, closeButton);

 public:
  explicit WelcomeView(Node* parent);

  void Show();
  // The first time after Show, the tutorial's first hint follows.
  void Hide();

 private:
  bool _showTutorial = false;
};

}  // namespace halcyon
