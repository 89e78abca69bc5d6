#include "Hands.h"

#include <cmath>
#include <cstdlib>

#include "state/Contexts.h"
#include "ui/MenuButtonView.h"

namespace halcyon::campaign {

OpenMenu::OpenMenu(Table& table, MenuButtonView& opener, Button& close)
    : _table(table), _close(close), _shown(table.Press(*opener.button()) && close.AcceptsInput()) {}

OpenMenu::~OpenMenu() {
  if (_close.AcceptsInput()) _table.Press(_close);
}

void SetWorkers(Table& table, Slider& slider, const LocationContext& district, int workers) {
  constexpr int Tries = 3;
  const int limit = district.PopulationLimit();
  if (limit <= 0) return;
  // A slider shows each worker up to a hundred, and beyond that a thousand steps of the limit.
  const float perStep = static_cast<float>(limit) / slider.Maximum();
  const float value = std::min(slider.Maximum(), std::nextafter(static_cast<float>(workers) / perStep, INFINITY));
  for (int attempt = 0; attempt < Tries && district.CurPopulation.Value() != workers; ++attempt) {
    const int before = district.CurPopulation.Value();
    if (!table.Pull(slider, value)) return;
    // Short of free hands, the slider stops where they run out; pulling again gains nothing.
    if (district.CurPopulation.Value() == before && attempt > 0) return;
  }
}

}  // namespace halcyon::campaign
