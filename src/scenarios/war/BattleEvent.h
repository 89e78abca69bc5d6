#pragma once

#include <string>
#include <vector>

#include "events/BattleSystem.h"
#include "scenarios/EventPatterns.h"

namespace halcyon {

// An event that ends in a battle with the battle service: it sets the two sides each time its window opens, offers
// a fight and a way out, words the fight's outcome, and leaves no pending battle behind whatever the player chose.
// An event says only who the enemy is, what is at stake and what follows.
class BattleEvent : public GameEvent {
 public:
  EventWindow ShowEffect() const override;
  EventText ShowResult() const override;
  // Closable while its countdown runs; the fight waits until it cannot be closed.
  bool CanCloseEvent() const override;
  void ResolveAction(int index) const override;

 protected:
  struct Enemy {
    std::string NameId;
    int Shield = 0;
    float Army = 0;
    float Modifier = 1;
    float Power = 0;
  };

  virtual Enemy EnemySide() const = 0;
  // The picture on the enemy's shield: by default the battle service's, by the index in Enemy::Shield.
  virtual Sprite EnemyShield(const Enemy& enemy) const { return BattleSystem::GetShield(enemy.Shield); }
  virtual bool PlayerAttacks() const { return false; }
  // Whether the window counts the player's alliance afresh, or shows the figures of its last count.
  virtual bool RecountsAlliance() const { return true; }
  // Which of the alliance's strengths the player's side brings: its attack when it attacks.
  virtual bool PlayerBringsAttack() const { return PlayerAttacks(); }
  // The player's side: by default the alliance, counted afresh if RecountsAlliance, with the strength that
  // PlayerBringsAttack names.
  virtual BattleSide PlayerSide() const;
  // The window's title and text above the two sides.
  virtual EventText Describe() const = 0;
  // What the fight card says it costs; most fights name no cost.
  virtual std::string FightEffect() const { return {}; }
  virtual std::string YieldEffect() const = 0;
  virtual bool CanYield() const { return true; }
  // By default the fight waits until the window cannot be closed.
  virtual bool CanFight() const { return !CanCloseEvent(); }

  // Before the result window opens: what the fight costs.
  virtual void ChargeBattle(const BattleResult& /*result*/) const {}
  // Behind the result window: the trial and the events that follow.
  virtual void FollowBattle(const BattleResult& result) const = 0;
  // The way out without a fight, once the event is aborted.
  virtual void Yield() const = 0;
  // The lines under the result's title, uncoloured.
  virtual std::vector<std::string> StatusLines(const BattleResult& result) const = 0;

  // Writes both sides into the pending battle.
  void SetSides() const;

  // What the card of the way out says that it costs: a city that gives way bears what the victor demands, and may
  // fail its trial with it; an army that turns back before its own attack loses nothing.
  static std::string WayOutWords(bool costsTheCity, bool failsTheTrial);

  // The last fight, for the result window.
  mutable BattleResult _battleResult;

 private:
  void Fight() const;
};

}  // namespace halcyon
