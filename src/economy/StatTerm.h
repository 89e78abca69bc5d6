#pragma once

namespace halcyon {

// One line of a stat's accounts. A recalculation that is asked for a term stops as soon as it knows it, and leaves
// Growth half summed: whoever asks for terms ends with a whole recalculation. A term that a stat lacks counts as None.
enum class StatTerm {
  None,  // recalculate to the end, and return 0

  // The sources, before the multiplier. The fleet has only Locations, which is also its Total.
  Locations,  // for gold, after taxes
  Colony,
  Trade,
  Bonus,  // not of the army
  Total,

  // What each slot of the multiplier adds to the total, with the flat bonuses that the player knows by that name.
  Defaults,
  Events,
  Exploring,  // not of the fleet

  // The costs.
  Consumption,  // food eaten, ships lost, or all the gold spent
  TradeCost,    // of population and army
  ArmyUpkeep,
  FleetUpkeep,
  ConstructionUpkeep,

  Growth,  // of gold
};

}  // namespace halcyon
