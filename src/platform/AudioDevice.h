#pragma once

namespace halcyon {

// Keeps the sound card open while it lives. Without one, or without a card, everything plays on in silence.
class AudioDevice {
 public:
  AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice();

  static bool IsOpen() { return _open; }

 private:
  static inline bool _open = false;
};

}  // namespace halcyon
