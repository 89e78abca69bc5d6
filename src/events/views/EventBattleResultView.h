#pragma once

#include "events/BattleSystem.h"
#include "events/views/EventWindowView.h"

namespace halcyon {

// What a fight cost each side, and how it ended. It opens over the battle window.
class EventBattleResultView : public EventWindowView {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Image, shield1);
  HALCYON_CONTROL(Label, army1);
  HALCYON_CONTROL(Image, shield2);
  HALCYON_CONTROL(Label, army2);
  HALCYON_CONTROL(Label, result);

 public:
  using EventWindowView::EventWindowView;

  void Show(GameEventContext& ctx, const EventText& text, const BattleResult& result);

  // The side's name over its losses, as a negative whole number.
  static std::string LossLines(const BattleSide& side, float losses);
};

}  // namespace halcyon
