/*
 * Shows the city that is being loaded and one label that serves both the progress and the call to
 * click.
 */
#include "shell/views/LoadingView.h"

#include "core/Numbers.h"
#include "services/LocalizationSystem.h"
#include "state/HomeRecords.h"

namespace halcyon {

LoadingView::LoadingView() {
  MakeModal(Layer::Loading);
  SetActive(false);
}

void LoadingView::Show(const GameModel& city) {
  _cityIcon.SetSprite(city.CityBannerIcon);
  _cityName.SetText(Texts().GetCityName(city.Id));
  SetActive(true);
}

void LoadingView::UpdateProgressBar(float progress) {
  _progressBar.SetFill(progress);
  // A progress of 0.5 is written as 50.
  _progressBarText.SetText(Text("loading_menu_wait", SafeTruncateToInt(progress * 100)));
}

// It writes over the progress text, so a later UpdateProgressBar would bring that back.
void LoadingView::ShowClickAnywhereText() { _progressBarText.SetText(Text("loading_menu_click_anywhere_to_start")); }

}  // namespace halcyon
