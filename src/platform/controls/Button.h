#pragma once

#include "platform/Broadcast.h"
#include "platform/controls/Control.h"

namespace halcyon {

enum class PointerEvent { Enter, Down, Click };

// Anything that answers a pointer. The lower-case operations are the input, from a layout or a player without one.
class Button : public Control {
  Q_OBJECT
  QML_NAMED_ELEMENT(ButtonControl)
  QML_UNCREATABLE("")

 public:
  using Control::Control;

  // Hears what happens to every button that is not silent, to give it a sound.
  [[nodiscard]] static Subscription OnFeedback(std::function<void(const Button&, PointerEvent)> listener);

  std::function<void()> OnEnter;
  std::function<void()> OnExit;
  std::function<void()> OnDown;
  std::function<void()> OnClick;
  bool Silent = false;

  Q_INVOKABLE void enter();
  Q_INVOKABLE void exit();
  Q_INVOKABLE void press();
  // False when the click was refused.
  Q_INVOKABLE bool click();

 protected:
  virtual void Activate() { Call(OnClick); }

 private:
  void GiveFeedback(PointerEvent event) const;
};

}  // namespace halcyon
