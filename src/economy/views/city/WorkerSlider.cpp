/*
 * Translates between handle positions and workers through _valuePerStep, and shares out the
 * workers between the district and the centre. UpdateSliderValue sets the scale, the handle and
 * the point of zero growth, on which OnSliderChanged relies at the next move. The code moves the
 * handle by SetValueWithoutNotify, so that its own corrections don't come back as moves of the
 * player.
 */
#include "economy/views/city/WorkerSlider.h"

#include "economy/LocationSystem.h"
#include "economy/StatSystem.h"
#include "platform/Tween.h"
#include "services/SoundSystem.h"

namespace halcyon {
namespace {

// From this limit on the slider has StepsCount steps, instead of one for each worker.
constexpr int FineLimit = 100;
constexpr float StepsCount = 1000;

// Distances from the point of zero growth, in steps.
constexpr float StartMagnetizeValue = 30;
constexpr float StopMagnetizeValue = 2;
constexpr float ResetMagnetizeValue = 30;

constexpr float GlideTime = 0.25f;

}  // namespace

WorkerSlider::WorkerSlider(Slider& slider, const LocationContext& location) : _slider(slider), _location(location) {
  _slider.SetActive(location.Editable());
  // The handler holds this object's address, so the object must stay in place for as long as the
  // slider can call it.
  _slider.OnValueChanged = [this](float value) { OnSliderChanged(value); };
}

bool WorkerSlider::IsMagniteSlider() const {
  const std::string& id = _location.Model().Id;
  // The harbour has the magnet in every type of city but a trading one.
  if (id == LocationIds::Harbor) return Home().CityType != CityType::Trade;
  return id == LocationIds::Fields || id == LocationIds::Barracks;
}

void WorkerSlider::UpdateSliderValue() {
  const int limit = _location.PopulationLimit();
  const bool fine = limit >= FineLimit;
  _magnetize = limit > FineLimit && IsMagniteSlider();
  // A limit of 250 makes a step worth 0.25 workers; below FineLimit a step is one worker.
  _valuePerStep = fine ? static_cast<float>(limit) / StepsCount : 1;
  _slider.SetRange(0, fine ? StepsCount : static_cast<float>(limit), !fine);
  _slider.SetValueWithoutNotify(static_cast<float>(_location.CurPopulation.Value()) / _valuePerStep);
  if (_magnetize) _zeroGrowth = GetZeroGrowth().value_or(0);
}

void WorkerSlider::OnSliderChanged(float value) {
  if (_magnetize) {
    value = ApplyMagnet(value);
    _slider.SetValueWithoutNotify(value);
  }

  const int free = Stats().FreePopulation();
  const int before = _location.CurPopulation.Value();
  const int available = SafeAdd(before, std::max(free, 0));
  int workers = WorkersAt(value);
  // With 300 workers here, 2 free and 3 to a step, available is 302. A handle at step 100 means
  // 300 workers, and the branch below adds the 2 who are left over. A handle at step 101 means
  // 303, which is cut to 302.
  if (workers > available) {
    workers = available;
    _slider.SetValueWithoutNotify(static_cast<float>(workers) / _valuePerStep);
  } else if (free >= 1 && free < SafeFloorToInt(_valuePerStep) && SafeAdd(workers, free) < WorkersAt(StepsCount)) {
    // They are fewer than one step, so no step would ever put them to work.
    workers = std::min(workers + free, available);
  }

  // On a fine scale several steps can mean the same number of workers, and those moves make no
  // sound.
  if (workers != before) Sounds().PlaySoundThrottleCheck(SoundEffect::ButtonClick);
  Locations().SetPopulation(_location.Model().Id, workers);
  // The centre gets all that the district leaves of available, so the two calls belong together.
  Locations().SetPopulation(LocationIds::Center, available - workers);
}

// With zero growth at 400, an armed magnet holds the handle at 400 while the pointer is at 425.
// Once the pointer comes within 2 steps, at 401, the magnet lets go and the handle follows freely,
// so the player can choose 410. It is armed again beyond 430 or at either end of the scale.
float WorkerSlider::ApplyMagnet(float value) {
  const float distance = std::abs(_zeroGrowth - value);
  const bool atEnd = Approximately(value, 0) || Approximately(value, StepsCount);
  if (!_exitedMagnite) {
    _exitedMagnite = distance > ResetMagnetizeValue || atEnd;
    return value;
  }
  if (distance < StopMagnetizeValue) _exitedMagnite = atEnd;
  return _exitedMagnite && distance < StartMagnetizeValue ? _zeroGrowth : value;
}

int WorkerSlider::WorkersAt(float value) const {
  // A thousand rounded steps may fall a worker short of the limit.
  if (value >= _slider.Maximum()) return std::max(_location.PopulationLimit(), 0);
  // Part workers are dropped: at 0.25 a step, step 401 gives 100.25, so 100.
  return SafeFloorToInt(_valuePerStep * value);
}

std::optional<float> WorkerSlider::GetZeroGrowth() const {
  // For the barracks the point is simply no workers at all; elsewhere it depends on food.
  return _location.Model().Id == LocationIds::Barracks ? 0.0f : GetPopulationZeroGrowth();
}

std::optional<float> WorkerSlider::GetPopulationZeroGrowth() const {
  const StatContext& population = Stats().Population();
  const bool isFields = _location.Model().Id == LocationIds::Fields;
  const float otherFood =
      population[isFields ? StatModifierType::FromLocationHarbor : StatModifierType::FromLocationFields];
  // Goes up from no workers, so the first step without a loss takes the fewest workers. The food
  // of the other district, harbour or fields, counts as it stands.
  for (float step = 0; step < _slider.Maximum(); ++step) {
    const float food = _location.GetStatGrowth(population.Model(), WorkersAt(step));
    if (Stats().CalculatePopulationGrowth(otherFood + food) >= 0) return step;
  }
  return std::nullopt;
}

void WorkerSlider::MoveToZeroGrowth() {
  Sounds().PlaySoundThrottleCheck(SoundEffect::Scroll);
  _glide.Restart(GlideToZeroGrowth());
}

Routine WorkerSlider::GlideToZeroGrowth() {
  const std::optional<float> target = GetZeroGrowth();
  // A starving city keeps what farmers it has.
  if (!target) co_return;
  _zeroGrowth = *target;
  // The glide moves only the handle. The workers change once, by the call to OnSliderChanged at
  // the end.
  const auto moveHandle = [this](float value) { _slider.SetValueWithoutNotify(value); };
  co_await Tween(_slider.Value(), _zeroGrowth, GlideTime, Ease::InOutSine, moveHandle);
  OnSliderChanged(_slider.Value());
}

}  // namespace halcyon
