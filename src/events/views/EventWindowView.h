#pragma once

#include "core/ContextList.h"
#include "core/ContextView.h"
#include "platform/controls/Button.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "state/Contexts.h"

namespace halcyon {

// What every event window has: the event's painting, a title, a text and a close button. It is modal, binds itself
// to the event's context, and on closing hands the queue its turn.
class EventWindowView : public Node, public ContextView<GameEventContext> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Image, painting);
  HALCYON_CONTROL(Label, title);
  HALCYON_CONTROL(Label, message);
  HALCYON_CONTROL(Button, closeButton);

 public:
  explicit EventWindowView(Node* parent);

  // The event whose window this is, or was last; nothing before the first.
  const GameEvent* Event() const { return _event; }
  // Hides the window, drops the context of a shown event, and lets the next waiting window open.
  void Hide();

 protected:
  // Binds the window to the event and sets the texts that every window has, under the event's painting unless the
  // window names its own, as the home city sees it.
  void Open(GameEventContext& ctx, std::string title, std::string message, const Sprite& painting = {});
  // Beside Open: the choice is made, then the window closes.
  void Resolve(int index);

  // Just after the window has hidden, before the queue moves on.
  virtual void OnHidden(const GameEvent& /*event*/) {}
  // Once the queue has moved on and the HUD's counters are up to date.
  virtual void OnClosed() {}

  void UpdateState() override {}

 private:
  const GameEvent* _event = nullptr;
  // Ending the event detaches the window, yet the window still has to close for it.
  ContextRef<GameEventContext> _shown;
};

}  // namespace halcyon
