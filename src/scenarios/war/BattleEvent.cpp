/*
 * Runs the course that battle events share, leaving the enemy, the stakes and the wording to the
 * derived classes. Opening the window writes both sides into a pending battle kept under the
 * event's id. The player's choice then either runs that battle or aborts the event, and the
 * pending battle is removed afterwards. The last result stays in the object, where the report
 * reads it.
 */
#include "scenarios/war/BattleEvent.h"

#include "world/DiplomacySystem.h"

namespace halcyon {
namespace {

enum Card { FightCard = 1, YieldCard = 2 };

}  // namespace

BattleSide BattleEvent::PlayerSide() const {
  // Must come before the reads below, which take their figures from the game context.
  if (RecountsAlliance()) Diplomacy().UpdateAlliancePower();
  const bool attacks = PlayerBringsAttack();
  const GameContext& game = Game();
  BattleSide side{.NameId = "city_name_" + Home().Id, .Shield = Home().CityBannerIcon, .IsPlayer = true};
  side.Power = attacks ? game.AllianceAttack.Value() : game.AllianceDefense.Value();
  side.Army = attacks ? game.AllianceAttackArmy.Value() : game.AllianceDefenseArmy.Value();
  side.Modifier = attacks ? game.AllianceAttackModifier.Value() : game.AllianceDefenseModifier.Value();
  return side;
}

void BattleEvent::SetSides() const {
  const BattleSide playerSide = PlayerSide();
  const Enemy enemy = EnemySide();
  const BattleSide enemySide{.NameId = enemy.NameId,
                             .Shield = EnemyShield(enemy),
                             .Power = enemy.Power,
                             .Army = enemy.Army,
                             .Modifier = enemy.Modifier,
                             .IsPlayer = false};
  const bool attacks = PlayerAttacks();
  // Reopening the window overwrites the same pending battle, so the fight uses the figures shown
  // last.
  BattleContext& battle = Battles().GetOrCreateEventBattle(Id);
  battle.Attacker = attacks ? playerSide : enemySide;
  battle.Defender = attacks ? enemySide : playerSide;
}

std::string BattleEvent::WayOutWords(bool costsTheCity, bool failsTheTrial) {
  if (!costsTheCity) return Text("event_9_action_2_effect");
  std::string words = Text("event_25_action_2_effect");
  if (failsTheTrial) words += "\n" + Text("event_25_action_3_effect");
  return words;
}

EventWindow BattleEvent::ShowEffect() const {
  SetSides();
  const EventText text = Describe();
  return {text.Title,
          text.Text,
          {{Text("event_25_action_1_title"), FightEffect(), Text("event_25_action_1_button"), CanFight()},
           {Text("event_25_action_2_title"), YieldEffect(), Text("event_25_action_2_button"), CanYield()}}};
}

bool BattleEvent::CanCloseEvent() const {
  const GameEventContext* ctx = EventSystem().FindContext(*this);
  // An event without a running context counts as not closable, which by default also unlocks the
  // fight card.
  return ctx && ctx->Duration.Value() > 0;
}

void BattleEvent::ResolveAction(int index) const {
  if (index == FightCard) {
    Fight();
  } else if (index == YieldCard) {
    EventSystem().AbortEvent(*this);
    Yield();
  }
  Battles().RemoveEventBattle(Id);
}

void BattleEvent::Fight() const {
  // Stored before anything else because ShowResult reads it. ChargeBattle may still correct it, so
  // it has to run before the report opens, and FollowBattle comes last.
  _battleResult = Battles().ExecuteCombat(*this);
  ChargeBattle(_battleResult);
  EventSystem().ShowBattleResult(*this, _battleResult);
  FollowBattle(_battleResult);
}

EventText BattleEvent::ShowResult() const {
  const BattleResult& result = _battleResult;
  const bool won = result.IsPlayerWin;
  const std::string outcome =
      BattleSystem::GetBattleResult(result.PlayerCasualty, result.EnemyCasualty, false, result.Attacker.IsPlayer, won);
  std::string text;
  for (const std::string& line : StatusLines(result)) {
    if (!text.empty()) text += '\n';
    text += Colored(ColorWord(won), line);
  }
  return {LocalizationSystem::ReplaceTags(Colored(ColorWord(won), outcome)), LocalizationSystem::ReplaceTags(text)};
}

}  // namespace halcyon
