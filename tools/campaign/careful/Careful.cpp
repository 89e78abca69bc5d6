#include "Careful.h"

#include "state/GameState.h"

namespace halcyon::campaign {

Manner MannerOf(std::string_view cityId) {
  if (cityId == "sparta") return Manner::Conquering;
  if (cityId == "corinth") return Manner::Buying;
  return Manner::Courting;
}

CarefulPlayer::CarefulPlayer(std::uint32_t seed) : Player(seed) {}

Control& CarefulPlayer::Answer(std::span<Control* const> controls) { return _counsel.Answer(controls); }

void CarefulPlayer::PlayTurn(Table& table) {
  _plan.Way = MannerOf(Home().Id);
  _counsel.Foresee(table);
  if (table.Over()) return;
  _steward.Manage(table);
  if (table.Over()) return;
  _statesman.Deal(table);
  if (table.Over()) return;
  // What the statesman spent on specialists or gifts may leave room for workers elsewhere.
  _steward.Staff(table);
}

}  // namespace halcyon::campaign
