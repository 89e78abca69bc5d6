/*
 * Raises new buildings one at a time. Show appends to the queue and starts the player only if it
 * is idle, PlayQueue takes buildings from the front while the buildings menu is closed, and
 * ShowEffect plays the clouds and the growing picture of one. A building leaves the queue before
 * its effect starts, so Forget reaches only those still waiting.
 */
#include "economy/views/city/BuildingVfx.h"

#include "economy/ConstructionSystem.h"
#include "economy/LocationSystem.h"
#include "platform/Tween.h"
#include "services/SoundSystem.h"

namespace halcyon {
namespace {

constexpr float Delay = 0.25f;
constexpr float FadeTime = 0.5f;
constexpr float Duration = 2;
// How far a cloud strays from its row, as a share of its height.
constexpr float Scatter = 0.1f;

}  // namespace

void BuildingVfx::Show(MapObjectView& construction) {
  _constructionsQueue.push_back(&construction);
  if (!_player.IsBusy()) _player.Start(PlayQueue());
}

Routine BuildingVfx::PlayQueue() {
  while (!_constructionsQueue.empty()) {
    // The menu is polled once a frame. The building stays queued meanwhile, so that Forget can
    // still take it out.
    if (Constructions().IsMenuShown()) {
      co_await NextFrame();
      continue;
    }
    MapObjectView& construction = *_constructionsQueue.front();
    _constructionsQueue.pop_front();
    co_await ShowEffect(construction);
  }
}

Routine BuildingVfx::ShowEffect(MapObjectView& construction) {
  const Rect site = construction.Model().Bounds;
  // The height counts upwards from the lower edge of the site, while Y grows downwards.
  const auto liftClouds = [&](float height) { _cloudsRoot.MoveTo({site.Center().X, site.Y + site.Height - height}); };
  const auto appear = [&](float progress) { _cloudsCanvas.SetAlpha(progress); };
  const auto rise = [&](float progress) {
    construction.image()->SetFill(progress);
    liftClouds(site.Height * progress);
  };
  const auto disperse = [&](float progress) {
    _cloudsCanvas.SetAlpha(1 - progress);
    liftClouds(site.Height + CloudSize.Height * progress);
  };

  // Clouds and picture are set to nothing before the building becomes active, or it would show
  // whole before it rises.
  appear(0);
  rise(0);
  construction.SetActive(true);
  Locations().UpdateLocationWorkers();
  GatherClouds(site.Width);

  co_await Seconds(Delay);
  co_await Tween(0, 1, FadeTime, Ease::OutQuad, appear);
  Sounds().PlaySound(SoundEffect::Building);
  co_await Tween(0, 1, Duration, Ease::OutQuad, rise);
  co_await Tween(0, 1, FadeTime, Ease::InQuad, disperse);
  _clouds.DestroyChildren();
}

void BuildingVfx::GatherClouds(float width) {
  Random& random = Random::Decoration();
  // One cloud more than there are steps, to cover both ends: a site 210 wide has 210 / 70 = 3
  // steps, so 4 clouds, around -105, -35, 35 and 105 from the middle.
  const int count = SafeRoundToInt(double{width} / CloudStep) + 1;
  for (int i = 0; i < count; ++i) {
    const float y = random.Range(-Scatter, Scatter) * CloudSize.Height;
    const float x = static_cast<float>(i) * CloudStep - width / 2 + random.Range(-1.0f, 1.0f);
    _clouds.Add().SetRect({x - CloudSize.Width / 2, y - CloudSize.Height / 2, CloudSize.Width, CloudSize.Height});
  }
}

}  // namespace halcyon
