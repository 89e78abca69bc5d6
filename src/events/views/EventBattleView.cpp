/*
 * Shows a coming battle: both armies, a colored forecast and the choice cards. Show fetches the
 * event's battle, formats each side through NameLine and StrengthLines, and lets Prediction weigh
 * the two powers. The attacker fills the first place and the defender the second, whichever of
 * them is the player; the color tells whose side it is.
 */
#include "events/views/EventBattleView.h"

#include "core/Numbers.h"
#include "events/BattleSystem.h"
#include "events/GameEventSystem.h"
#include "ports/ITutorial.h"
#include "services/Colored.h"
#include "services/LocalizationSystem.h"

namespace halcyon {
namespace {

std::string SideColor(const BattleSide& side) { return ColorWord(side.IsPlayer); }

}  // namespace

std::string EventBattleView::NameLine(const BattleSide& side) {
  // Power is cut down to a whole number, so 10.9 reads 10; Prediction compares ties by the same
  // floor.
  const std::string line = Text(side.NameId) + ": " + Texts().ReplaceNumber(SafeFloorToInt(side.Power));
  return LocalizationSystem::ReplaceTags(Colored(SideColor(side), line));
}

std::string EventBattleView::StrengthLines(const BattleSide& side, bool isAttacker) {
  // Halves to the even number: an army of 12.5 reads 12, one of 13.5 reads 14.
  const std::string army = Text("battle_army", Texts().ReplaceNumber(SafeRoundToInt(side.Army)));
  // The whole multiplier of the side's power, not what it adds: 1.1 reads 110.
  const std::string strength =
      Text(isAttacker ? "battle_power_1" : "battle_power_2", Texts().ReplaceNumber(side.Modifier * 100));
  return LocalizationSystem::ReplaceTags(Colored(SideColor(side), army + "\n" + strength));
}

std::string EventBattleView::Prediction(const BattleSide& attacker, const BattleSide& defender) {
  const bool playerAttacks = attacker.IsPlayer;
  // Sorted into player and enemy, because GetBattleResult takes the enemy's power first, whoever
  // attacks.
  const float player = playerAttacks ? attacker.Power : defender.Power;
  const float enemy = playerAttacks ? defender.Power : attacker.Power;
  // A tie of whole numbers looks bad for an attacker and good for a defender.
  const bool good = SafeFloorToInt(player) == SafeFloorToInt(enemy) ? !playerAttacks : player >= enemy;
  const std::string outcome = BattleSystem::GetBattleResult(enemy, player, /*isPredict=*/true, playerAttacks,
                                                            /*isPlayerWin=*/false);
  return LocalizationSystem::ReplaceTags(Colored(ColorWord(good), Text("battle_prediction", outcome)));
}

void EventBattleView::Show(GameEventContext& ctx, const EventWindow& window) {
  // Open takes the context first; the steps below reach the event through Event().
  Open(ctx, window.Title, window.Text, window.Painting);
  SetupCards(Cards(), window, [this](int index) { Resolve(index); });

  // Null when the event is not running, which counts as 0 turns; IsCountdown then decides whether
  // the line is shown.
  const GameEventContext* running = EventSystem().FindContext(*Event());
  const int turns = running ? running->Duration.Value() : 0;
  _duration.SetText(Text("battle_before_attack_turns", turns));
  _duration.SetActive(IsCountdown(turns));

  const BattleContext& battle = Battles().GetOrCreateEventBattle(Event()->Id);
  SetupArmy1(NameLine(battle.Attacker), StrengthLines(battle.Attacker, true), battle.Attacker.Shield);
  SetupArmy2(NameLine(battle.Defender), StrengthLines(battle.Defender, false), battle.Defender.Shield);
  _result.SetText(Prediction(battle.Attacker, battle.Defender));
  SetActive(true);
}

void EventBattleView::SetupArmy1(std::string title, std::string text, Sprite shield) {
  _army1.SetText(std::move(title));
  _power1.SetText(std::move(text));
  _shield1.SetSprite(std::move(shield));
}

void EventBattleView::SetupArmy2(std::string title, std::string text, Sprite shield) {
  _army2.SetText(std::move(title));
  _power2.SetText(std::move(text));
  _shield2.SetSprite(std::move(shield));
}

// The test asks whether DorianInvasion has started, not which event's window was hidden, so the
// event passed in is not used.
void EventBattleView::OnHidden(const GameEvent&) {
  // The first battle teaches how events are read.
  if (EventSystem().IsEventStarted("DorianInvasion")) Tutorial().ShowEventHints();
}

}  // namespace halcyon
