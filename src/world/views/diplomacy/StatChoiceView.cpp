/*
 * Makes a row of toggles act as radio buttons: whatever value a clicked toggle reports, it is
 * switched on and the others off.
 */
#include "world/views/diplomacy/StatChoiceView.h"

#include "state/Content.h"

namespace halcyon {

void StatChoiceView::Add(std::string_view statId) {
  const int index = _toggles.Count();
  StatToggleView& view = _toggles.Add();
  view.Setup(*FindById(Records().Stats, statId));
  view.toggle()->OnValueChanged = [this, index](bool) {
    Choose(index);
    // Must be set by then, as calling an empty std::function throws.
    OnChosen();
  };
}

void StatChoiceView::Choose(int index) {
  _chosen = index;
  for (int i = 0; i < _toggles.Count(); ++i) _toggles.At(i).toggle()->SetOn(i == index);
}

void StatChoiceView::SetInteractable(bool interactable) {
  for (StatToggleView& view : _toggles.All()) view.toggle()->SetInteractable(interactable);
}

}  // namespace halcyon
