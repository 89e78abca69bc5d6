/*
 * Shows a city on a card in two steps: Setup keeps a pointer to the model, which must outlive its
 * use here, and UpdateInfo then writes the title.
 */
#include "shell/views/CitySetupView.h"

#include "services/Colored.h"
#include "services/LocalizationSystem.h"

namespace halcyon {

void CitySetupView::Setup(const GameModel& model) {
  Model = &model;
  _icon.SetSprite(model.CityBannerIcon);
  SetEnabled(true);
  SetSelected(false);
}

void CitySetupView::UpdateInfo() {
  if (Model) _title.SetText(Colored(Model->CityBannerColor.ToHtml(), Texts().GetCityName(Model->Id)));
}

void CitySetupView::SetEnabled(bool enabled) {
  Assign(_enabled, enabled);
  _icon.SetGrey(!enabled);
}

}  // namespace halcyon
