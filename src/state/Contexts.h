/*
 * Pairs each definition record with the state that changes during a game. The record is reached
 * through Model and is not altered here; what the player changes lives in the fields and is listed
 * for saving. Most of the classes are plain holders, while the district also works out its yield
 * and its limit of workers. Battles have no record behind them and carry all their figures
 * themselves.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ContextProperty.h"
#include "state/GameEvent.h"
#include "state/HomeRecords.h"
#include "state/SavedFields.h"
#include "state/WorldRecords.h"

// The small contexts.
namespace halcyon {

// The modifiers are private so that a write has to pass through SetModifier, which tells the
// subscribers; reading by slot gives a copy.
class StatContext : public ModelContext<Stat> {
 public:
  using ModelContext::ModelContext;

  ContextProperty<float> CurValue{this};
  ContextProperty<int> MaxValue{this};
  ContextProperty<float> Growth{this};

  float operator[](StatModifierType slot) const { return _modifiers[slot]; }
  // Notifies even when the value is the same.
  void SetModifier(StatModifierType slot, float value);

  HALCYON_SAVED(CurValue, MaxValue, Growth, _modifiers)

 private:
  Per<StatModifierType, float> _modifiers{};
};

class LocationContext : public ModelContext<Location> {
 public:
  // Leaves both output vectors empty, so they have to be filled before a yield is read or set.
  LocationContext() = default;
  explicit LocationContext(const Location& model);

  ContextProperty<int> CurPopulation{this};
  ContextProperty<int> MaxPopulation{this};
  ContextProperty<bool> Unlocked{this};
  // For each of its outputs: what a worker yields, and the factor on that.
  std::vector<float> Productivity;
  // Runs parallel to Productivity: one index means the same output in both, so they must keep the
  // same length.
  std::vector<float> Efficiency;
  ContextProperty<float> MaxPopulationModifier{this, 1};

  int PopulationLimit() const;
  // A negative capacity marks a district whose workers can't be set; a capacity of 0 still counts
  // as editable.
  bool Editable() const { return Model().Capacity >= 0; }
  // Counts outputs and not stats, as several stats can share one output.
  bool Single() const { return Model().OutputCount() == 1; }
  // -1 for a stat that it doesn't yield.
  int GetStatIndex(const Stat& stat) const;

  // Of a stat that it doesn't yield these warn, read 0 and write nothing.
  float GetStatProductivity(const Stat& stat) const;
  float GetStatEfficiency(const Stat& stat) const;
  void SetStatProductivity(const Stat& stat, float value);
  void SetStatEfficiency(const Stat& stat, float value);

  // Uses the workers who are there now; the other overload answers for a supposed number.
  float GetStatGrowth(const Stat& stat) const { return GetStatGrowth(stat, CurPopulation.Value()); }
  float GetStatGrowth(const Stat& stat, int curPopulation) const;
  // With as many workers as the district and the polis allow.
  float GetStatGrowthMaxPopl(const Stat& stat) const;

  HALCYON_SAVED(CurPopulation, MaxPopulation, Unlocked, Productivity, Efficiency, MaxPopulationModifier)

 private:
  // Empty for a stat that the district doesn't yield, after a warning.
  std::optional<std::size_t> FindOutput(const Stat& stat) const;
  void SetOutput(std::vector<float>& outputs, const Stat& stat, float value);
};

// Both flags start as false and change independently of each other.
class ConstructionContext : public ModelContext<Construction> {
 public:
  using ModelContext::ModelContext;

  ContextProperty<bool> Builded{this};
  ContextProperty<bool> Marked{this};

  HALCYON_SAVED(Builded, Marked)
};

class TechContext : public ModelContext<Tech> {
 public:
  using ModelContext::ModelContext;

  ContextProperty<bool> Researched{this};
  ContextProperty<bool> Marked{this};

  HALCYON_SAVED(Researched, Marked)
};

class RegionContext : public ModelContext<Region> {
 public:
  using ModelContext::ModelContext;

  ContextProperty<bool> CanExplore{this};
  // 0 is unexplored; any level above it counts as explored.
  ContextProperty<int> ExploringLevel{this};
  ContextProperty<bool> Marked{this};
  // The city that can be founded here.
  std::string ColonyId;
  ContextProperty<bool> HasColony{this};
  ContextProperty<bool> HasSettlement{this};
  ContextProperty<float> ColonyBonus{this};
  ContextProperty<float> CapitalBonus{this};

  // Tells whether a city is set for this region, not whether it has been founded; HasColony
  // answers that.
  bool CanColonize() const { return !ColonyId.empty(); }
  bool IsExplored() const { return ExploringLevel.Value() > 0; }

  HALCYON_SAVED(CanExplore, ExploringLevel, Marked, ColonyId, HasColony, HasSettlement, ColonyBonus, CapitalBonus)
};

class GameEventContext : public ModelContext<GameEvent> {
 public:
  // Doesn't take over a duration, as there is no record to take it from.
  GameEventContext() = default;
  // The record gives the starting duration, and the context then counts on its own value.
  explicit GameEventContext(const GameEvent& model) : ModelContext(model) { Duration.SetOrigin(model.Duration); }

  // Turns left.
  ContextProperty<int> Duration{this};
  ContextProperty<bool> Completed{this};
  EventQueueMode QueueMode = EventQueueMode::None;

  HALCYON_SAVED(Duration, Completed, QueueMode)
};

// Plain figures for one side of a battle, without notifications. Both sides have the same form,
// and IsPlayer tells which is the player's; it starts as false, so it has to be set.
struct BattleSide {
  std::string NameId;
  Sprite Shield;
  float Power = 0;
  float Army = 0;
  float Modifier = 0;
  bool IsPlayer = false;

  HALCYON_SAVED(NameId, Shield, Power, Army, Modifier, IsPlayer)
};

// A battle that waits to be fought.
class BattleContext : public Context {
 public:
  // An id and not a pointer, so the event has to be looked up when the battle is fought.
  std::string EventId;
  BattleSide Attacker;
  BattleSide Defender;

  HALCYON_SAVED(EventId, Attacker, Defender)
};

}  // namespace halcyon
