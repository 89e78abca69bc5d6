#pragma once

#include "events/views/EventActionView.h"
#include "platform/controls/Image.h"

namespace halcyon {

// The choice that opens the world: to join the eastern empire, or to found the player's own. There is no way out
// of it but a choice, since the game cannot go on in Greece.
class EventUnionView : public Node {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Image, painting);
  HALCYON_CONTROL(Label, title);
  HALCYON_CONTROL(Label, message);
  HALCYON_CONTROL(Label, empire1);
  HALCYON_CONTROL(Image, empireBanner1);
  HALCYON_CONTROL(EventActionView, bizantia);
  HALCYON_CONTROL(Label, empire2);
  HALCYON_CONTROL(Image, empireBanner2);
  HALCYON_CONTROL(EventActionView, empire);

 public:
  explicit EventUnionView(Node* parent);

  void Show();
  void Hide();

 private:
  void Choose(bool isBezantia);
};

}  // namespace halcyon
