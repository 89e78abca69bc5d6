#pragma once

#include "events/views/EventWindowView.h"

namespace halcyon {

// The plain event window: a text, and a submit button when the event asks for one.
class EventDialogView : public EventWindowView {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Button, actionButton);
  HALCYON_CONTROL(Label, actionTitle);

 public:
  explicit EventDialogView(Node* parent);

  void Show(GameEventContext& ctx, const EventText& text);

 private:
  void OnClosed() override;
};

}  // namespace halcyon
