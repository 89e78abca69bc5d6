#pragma once

namespace halcyon {

// Goes off now and then, a whole number of seconds apart, drawn anew each time: 1 to 4 with the defaults.
class AnimationTrigger {
 public:
  static constexpr int DefaultDelayMin = 1;
  static constexpr int DefaultDelayMax = 5;

  // The first time goes off after `firstDelay` seconds.
  explicit AnimationTrigger(float firstDelay = 1, int delayMin = DefaultDelayMin, int delayMax = DefaultDelayMax)
      : _delayMin(delayMin), _delayMax(delayMax), _timeElapsed(firstDelay) {}

  // True when it goes off.
  bool Advance(float seconds);
  // Takes another trigger's countdown, so that the two go off together. Nothing without one.
  void CopyDelay(const AnimationTrigger* from) {
    if (from) _timeElapsed = from->_timeElapsed;
  }
  float TimeElapsed() const { return _timeElapsed; }

 private:
  int _delayMin;
  // Excluded.
  int _delayMax;
  float _timeElapsed;
};

}  // namespace halcyon
