/*
 * Works out what a district yields from its workers. Each question about a stat goes through
 * FindOutput, which turns the stat into a slot of the two output vectors, and the setters notify
 * the subscribers after a write.
 */
#include "state/Contexts.h"

#include <algorithm>

#include "platform/Log.h"
#include "state/GameState.h"

namespace halcyon {

void StatContext::SetModifier(StatModifierType slot, float value) {
  _modifiers[slot] = value;
  NotifySubscribers();
}

// With a productivity of 0 and an efficiency of 1, a new district yields nothing until its
// productivity is set.
LocationContext::LocationContext(const Location& model)
    : ModelContext(model), Productivity(model.OutputCount(), 0.0f), Efficiency(model.OutputCount(), 1.0f) {
  MaxPopulation.SetOrigin(model.Capacity);
}

int LocationContext::PopulationLimit() const {
  // Rounded down: a capacity of 10 with a modifier of 1.25 gives 12.
  return SafeFloorToInt(MaxPopulationModifier.Value() * static_cast<float>(MaxPopulation.Value()));
}

int LocationContext::GetStatIndex(const Stat& stat) const {
  const auto& stats = Model().Stats;
  // Compares addresses, not ids, so the stat has to be the record itself; a copy isn't found.
  const auto found = std::ranges::find(stats, &stat);
  return found == stats.end() ? -1 : static_cast<int>(found - stats.begin());
}

float LocationContext::GetStatProductivity(const Stat& stat) const {
  const auto output = FindOutput(stat);
  return output ? Productivity.at(*output) : 0;
}

float LocationContext::GetStatEfficiency(const Stat& stat) const {
  const auto output = FindOutput(stat);
  return output ? Efficiency.at(*output) : 0;
}

void LocationContext::SetStatProductivity(const Stat& stat, float value) { SetOutput(Productivity, stat, value); }

void LocationContext::SetStatEfficiency(const Stat& stat, float value) { SetOutput(Efficiency, stat, value); }

float LocationContext::GetStatGrowth(const Stat& stat, int curPopulation) const {
  // A productivity of 0.5 with 10 workers and an efficiency of 1.2 yields 6. A missing stat gives
  // 0, with a warning from each of the two getters.
  return GetStatProductivity(stat) * static_cast<float>(curPopulation) * GetStatEfficiency(stat);
}

float LocationContext::GetStatGrowthMaxPopl(const Stat& stat) const {
  const StatContext* population =
      State().Stats.Find([](const StatContext& context) { return context.ModelId == StatIds::Population; });
  // Without a population stat there are no people, and the growth is 0.
  const int people = population ? SafeFloorToInt(population->CurValue.Value()) : 0;
  return GetStatGrowth(stat, std::min(people, PopulationLimit()));
}

std::optional<std::size_t> LocationContext::FindOutput(const Stat& stat) const {
  const int index = GetStatIndex(stat);
  // With GroupStats the stats share slot 0, so setting a value for one sets it for the others.
  if (index >= 0) return Model().GroupStats ? 0 : index;
  Log::Warning("Missing stat [" + stat.Id + "] in location: " + Model().Id);
  return std::nullopt;
}

void LocationContext::SetOutput(std::vector<float>& outputs, const Stat& stat, float value) {
  const auto output = FindOutput(stat);
  // An unknown stat leaves the vectors alone and notifies nobody.
  if (!output) return;
  outputs.at(*output) = value;
  NotifySubscribers();
}

}  // namespace halcyon
