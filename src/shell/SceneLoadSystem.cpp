/*
 * Runs a change of scene as a coroutine behind the loading screen: fade in, fill the bar while the
 * stage prepares the scene, wait for a tap, then swap scenes and fade out. Show resets the
 * progress and tap flags that Update and the coroutine share, so it has to come before Load.
 * LoadWithoutAnimation goes round all of that and swaps at once.
 */
#include "shell/SceneLoadSystem.h"

#include "core/ListExtensions.h"
#include "core/Numbers.h"
#include "platform/FrameClock.h"
#include "platform/Input.h"
#include "platform/Tween.h"
#include "services/SoundSystem.h"
#include "shell/SetupGameSystem.h"
#include "state/Content.h"

namespace halcyon {
namespace {

// Lets the new scene draw itself once before the screen lifts.
constexpr float SettleTime = 0.1f;
constexpr float EmptyLoadTime = 2;

}  // namespace

void SceneLoadSystem::Initialize() {
  Add(*this);
  _update = FrameClock::OnUpdate([this] { Update(); });
}

void SceneLoadSystem::Update() {
  // Taps before the bar is full are ignored, so an early one cannot skip the wait.
  if (!_isActive || _progress < 1 || !Input::WasPointerReleased()) return;
  _isClicked = true;
  Sounds().PlaySound(SoundEffect::ButtonClickOff);
}

void SceneLoadSystem::Show(bool faded) {
  _isActive = true;
  _isClicked = false;
  SetProgress(0);
  SetAlpha(faded ? 0 : 1);
  _screen.Show(ChooseCity());
}

const GameModel& SceneLoadSystem::ChooseCity() {
  const GameModel* city = nullptr;
  if (!CityToLoad.empty()) {
    // The exchange empties CityToLoad, so a request serves one Show and the next falls back to the
    // setup profile or a random home.
    city = FindById(Records().Homes, std::exchange(CityToLoad, {}));
  } else if (const auto* setup = TryGet<SetupGameSystem>(); setup && setup->Profile) {
    city = setup->Profile->City;
  }
  return city ? *city : **ListExtensions::GetRandom(Records().Homes, Random::Decoration());
}

void SceneLoadSystem::Load(std::optional<std::string> sceneName, Callback callback) {
  _loading.Restart(sceneName ? ChangeScene(*sceneName, std::move(callback)) : LoadNothing());
}

void SceneLoadSystem::LoadGameScene(Callback callback) {
  Show(/*faded=*/true);
  Load(GameSceneName, std::move(callback));
}

void SceneLoadSystem::LoadWithoutAnimation(const std::string& sceneName) {
  // A change still under way is stopped first, or it would go on to load its own scene over this
  // one.
  _loading.StopAll();
  _stage.LoadScene(sceneName);
  Hide();
}

Routine SceneLoadSystem::ChangeScene(std::string sceneName, Callback callback) {
  co_await FadeTo(1);
  while (_progress < 1) {
    SetProgress(_stage.PrepareScene(sceneName));
    co_await NextFrame();
  }
  // The callback runs before the old scene is unloaded, since a refusal must leave a scene to fade
  // back to.
  if (!callback || callback()) {
    _stage.UnloadScene();
    co_await WaitForTap();
    _stage.LoadScene(sceneName);
    co_await Seconds(SettleTime);
  }
  co_await FadeTo(0);
  Hide();
}

Routine SceneLoadSystem::LoadNothing() {
  co_await Tween(0, 1, EmptyLoadTime, Ease::Linear, [this](float progress) { SetProgress(progress); });
  co_await WaitForTap();
  co_await FadeTo(0);
  Hide();
}

Routine SceneLoadSystem::WaitForTap() {
  _screen.ShowClickAnywhereText();
  while (!_isClicked) co_await NextFrame();
}

Routine SceneLoadSystem::FadeTo(float alpha) {
  // After Show(false) the alpha is already 1, so FadeTo(1) takes no time; after Show(true) it
  // climbs from 0 over FadeDuration.
  const float duration = Approximately(_alpha, alpha) ? 0 : FadeDuration;
  return Tween(_alpha, alpha, duration, Ease::Linear, [this](float now) { SetAlpha(now); });
}

void SceneLoadSystem::SetAlpha(float alpha) {
  _alpha = alpha;
  _screen.SetAlpha(alpha);
}

void SceneLoadSystem::SetProgress(float progress) {
  _progress = progress;
  _screen.UpdateProgressBar(progress);
}

void SceneLoadSystem::Hide() {
  _isActive = false;
  _screen.Hide();
}

}  // namespace halcyon
