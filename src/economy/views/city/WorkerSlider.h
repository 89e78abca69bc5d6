#pragma once

#include <optional>

#include "platform/controls/Slider.h"
#include "state/Contexts.h"

namespace halcyon {

// What a district's slider does: it moves workers between the district and the centre.
// Where food is made, or soldiers, a magnet draws it to the point of zero growth.
class WorkerSlider {
 public:
  WorkerSlider(Slider& slider, const LocationContext& location);

  bool IsMagniteSlider() const;
  // Fits the scale to the district's limit, and the handle to its workers.
  void UpdateSliderValue();
  void MoveToZeroGrowth();

 private:
  void OnSliderChanged(float value);
  // Where the handle goes when the pointer is at this value.
  float ApplyMagnet(float value);
  int WorkersAt(float value) const;
  // Nothing when no number of workers here can feed the city.
  std::optional<float> GetZeroGrowth() const;
  std::optional<float> GetPopulationZeroGrowth() const;
  Routine GlideToZeroGrowth();

  Slider& _slider;
  const LocationContext& _location;
  float _valuePerStep = 1;
  float _zeroGrowth = 0;
  bool _magnetize = false;
  // The magnet is armed.
  bool _exitedMagnite = true;
  RoutineHost _glide;
};

}  // namespace halcyon
