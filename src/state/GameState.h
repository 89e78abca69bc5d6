#pragma once

#include <array>
#include <memory>

#include "core/ContextList.h"
#include "state/BlackboardContext.h"
#include "state/CityContext.h"
#include "state/Contexts.h"
#include "state/GameContext.h"
#include "state/PlayerProfile.h"

namespace halcyon {

// The root of one game, and of one save.
class GameState {
 public:
  // Blank and unbound, for a save to fill.
  GameState() = default;
  // A new game. The profile must name a city and a paradigm.
  explicit GameState(const PlayerProfile& profile);

  // The game in memory, or nothing. A scene holds a share of its own, since a load replaces this while it still lives.
  static const std::shared_ptr<GameState>& Current() { return _current; }
  static void SetCurrent(std::shared_ptr<GameState> state) { _current = std::move(state); }

  halcyon::GameContext GameContext;
  BlackboardContext Blackboard;
  ContextList<StatContext> Stats;
  ContextList<LocationContext> Locations;
  ContextList<ConstructionContext> Constructions;
  ContextList<TechContext> Techs;
  ContextList<CityContext> Cities;
  ContextList<RegionContext> Regions;
  ContextList<GameEventContext> Events;
  ContextList<BattleContext> EventBattles;

  HALCYON_SAVED(GameContext, Blackboard, Stats, Locations, Constructions, Techs, Cities, Regions, Events, EventBattles)

  // Gold a turn, for each level of a monument.
  static constexpr std::array ATHENS_MONUMENT_GOLD{500'000, 60'000'000, 100'000'000, 200'000'000, 500'000'000};

  // Diplomacy and trade.
  static constexpr int DiplomacyEventDelay = 20;
  static constexpr float RELATION_DECREASE_RATE = 0.11f;
  static constexpr float RELATION_GROWING_RATE = 0.2f;
  static constexpr float RelationRateFromGreeceHegemon = 0.3f;
  // The flat population growth that each raid for people adds while the city hunts for slaves.
  static constexpr float GrowthFromSlaveRaid = 10'000;
  static constexpr int RELATION_START_WAR = 2;
  static constexpr int RELATION_BREAK_ALLIANCE = 7;
  static constexpr int GOOD_QUANT_PER_SHIP = 50;
  static constexpr int MINIMUM_POP_FOR_TRADE = 2000;

  // War.
  static constexpr int WAR_MAX_TURNS_LENGHT = 40;
  static constexpr float RaidArmyPowerMod = 0.5f;
  static constexpr float InvadeArmyPowerMod = 1.0f;
  static constexpr float AmbushArmyPowerMod = 0.25f;

  static constexpr int EASY_TRIAL_SCORE = 2;
  static constexpr int NORMAL_TRIAL_SCORE = 5;
  static constexpr int HARD_TRIAL_SCORE = 10;

  // The calendar of history.
  static constexpr int SKIFS_START_TURN = 132;
  static constexpr int CHRIST_TURN_STAGE1 = 150;
  static constexpr int CHRIST_TURN_STAGE2 = 155;
  static constexpr int CHRIST_TURN_STAGE3 = 160;
  static constexpr int HUNS_START_TURN = 169;
  static constexpr int ROME_FAILING_TURN_START = 195;
  static constexpr int PLAGUE_START_TURN = 209;
  static constexpr int ARABS_START_TURN = 227;
  static constexpr int MECCA_FOUNDATION_TURN = 227;
  static constexpr int CORDOBA_FOUNDATION_TURN = 237;
  static constexpr int BAGHDAD_FOUNDATION_TURN = 247;
  static constexpr int CAIRO_FOUNDATION_TURN = 257;
  static constexpr int ARABS_DIVIDED_TURN = 270;

  // The preference that remembers the last difficulty chosen.
  static constexpr const char* DifficultyKey = "Difficulty";

 private:
  static inline std::shared_ptr<GameState> _current;
};

// These need a game in memory.
inline GameState& State() { return *GameState::Current(); }
inline GameContext& Game() { return State().GameContext; }
inline BlackboardContext& Blackboard() { return State().Blackboard; }
inline const GameModel& Home() { return Game().Model(); }

}  // namespace halcyon
