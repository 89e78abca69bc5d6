#pragma once

#include <string_view>

namespace halcyon::campaign {

// How a city is meant to win its neighbours over.
enum class Manner {
  // Envoys and alliances.
  Courting,
  // Generals, raids and invasions.
  Conquering,
  // Traders, routes, and buying cities outright.
  Buying,
};

// What the careful player keeps in mind from one part of its turn to the next: the city's manner, and what the
// trials that it sees coming will ask of it. Counsel renews the reserves at the start of every turn; the steward and
// the statesman spend only what lies above them.
struct Plan {
  Manner Way = Manner::Courting;
  // Gold kept back for a bribe, a tribute or a payment that a running event has announced.
  float GoldReserve = 0;
  // Culture kept back for the same, which the research leaves alone.
  float CultureReserve = 0;
  // Soldiers wanted before the next battle that the icons show coming.
  float ArmyWanted = 0;
};

// Athens courts, Sparta conquers, Corinth buys.
Manner MannerOf(std::string_view cityId);

}  // namespace halcyon::campaign
