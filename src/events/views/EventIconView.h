#pragma once

#include "core/ContextView.h"
#include "platform/controls/Button.h"
#include "platform/controls/Image.h"
#include "platform/controls/Label.h"
#include "state/Contexts.h"

namespace halcyon {

// The badge of a running event on the city screen, with the turns it has left. A tap opens its window again.
class EventIconView : public Node, public ContextView<GameEventContext> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  Q_PROPERTY(int slot READ Slot NOTIFY changed)
  Q_PROPERTY(int look READ Look NOTIFY changed)
  // Counts the slide-ins, so that the layout can start one even on the frame it is made.
  Q_PROPERTY(int arrivals READ Arrivals NOTIFY changed)
  HALCYON_CONTROL(Button, button);
  HALCYON_CONTROL(Image, icon);
  HALCYON_CONTROL(Image, background);
  HALCYON_CONTROL(Label, duration);
  // The badge of the countdown, which an open-ended event has not.
  HALCYON_CONTROL(Node, foreground);

 public:
  enum class State { Clear, Hovered, Pressed };
  Q_ENUM(State)

  explicit EventIconView(Node* parent);

  // The slide-in of an event that has just started.
  void Show();
  void SetState(State state) { Assign(_state, state); }
  State GetState() const { return _state; }

  // Hidden, or its event is over: ready for the next event.
  bool IsFree() const;
  // Its place in the row, from the left.
  int Slot() const { return _slot; }
  void SetSlot(int slot) { Assign(_slot, slot); }

 private:
  int Look() const { return static_cast<int>(_state); }
  int Arrivals() const { return _arrivals; }
  void Initialize() override;
  void UpdateState() override;
  void Dispose() override { SetActive(false); }

  State _state = State::Clear;
  int _slot = 0;
  int _arrivals = 0;
};

}  // namespace halcyon
