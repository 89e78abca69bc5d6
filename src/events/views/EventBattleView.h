#pragma once

#include <array>

#include "events/views/EventActionView.h"
#include "events/views/EventWindowView.h"
#include "state/Contexts.h"

namespace halcyon {

// The window of a battle to come: the countdown, both sides with their strength, what the fight would bring, and
// the two choices, fight and yield.
class EventBattleView : public EventWindowView {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("")
  HALCYON_CONTROL(Label, duration);
  HALCYON_CONTROL(Image, shield1);
  HALCYON_CONTROL(Label, army1);
  HALCYON_CONTROL(Label, power1);
  HALCYON_CONTROL(Image, shield2);
  HALCYON_CONTROL(Label, army2);
  HALCYON_CONTROL(Label, power2);
  HALCYON_CONTROL(Label, result);
  HALCYON_CONTROL(EventActionView, fight);
  HALCYON_CONTROL(EventActionView, yield);

 public:
  static constexpr int CardCount = 2;

  using EventWindowView::EventWindowView;

  void Show(GameEventContext& ctx, const EventWindow& window);
  std::array<EventActionView*, CardCount> Cards() { return {&_fight, &_yield}; }

  // "Dorians: 120", in the colour of the side.
  static std::string NameLine(const BattleSide& side);
  // Its army and its bonus, over two lines.
  static std::string StrengthLines(const BattleSide& side, bool isAttacker);
  // What the fight would bring to the player, in green or red.
  static std::string Prediction(const BattleSide& attacker, const BattleSide& defender);

 private:
  void SetupArmy1(std::string title, std::string text, Sprite shield);
  void SetupArmy2(std::string title, std::string text, Sprite shield);
  void OnHidden(const GameEvent& event) override;
};

}  // namespace halcyon
