/*
 * Shows as many figures of the current group as there are workers, and hides all the other groups.
 * The amount is kept, so that UpdateState can apply it again to a new group.
 */
#include "economy/views/city/LocationWorkersView.h"

#include "economy/ConstructionSystem.h"

namespace halcyon {

void LocationWorkersView::AddGroup(std::string building, MapObjectViews figures) {
  _groups.push_back({std::move(building), std::move(figures)});
}

void LocationWorkersView::SetWorkers(int amount) {
  _currentAmount = amount;
  for (int group = 0; group < std::ssize(_groups); ++group) {
    int wanted = group == _currentGroup ? amount : 0;
    // With 2 wanted, the first two figures see 2 and 1 and are shown, the third sees 0 and is
    // hidden.
    for (MapObjectView* figure : _groups[group].Figures) figure->SetActive(wanted-- > 0);
  }
}

void LocationWorkersView::UpdateState() {
  _currentGroup = GetCurrentWorkersIndex();
  SetWorkers(_currentAmount);
}

int LocationWorkersView::GetCurrentWorkersIndex() const {
  // Goes from the latest group down. Group 0 is not checked, as it is the answer when no later
  // building stands.
  for (int group = static_cast<int>(_groups.size()) - 1; group > 0; --group) {
    if (Constructions().IsConstructionBuilded(_groups[group].Building)) return group;
  }
  return 0;
}

}  // namespace halcyon
