#pragma once

#include <filesystem>
#include <memory>
#include <optional>

struct Mix_Chunk;

namespace halcyon {

// A WAV file. It is not read until it is played or measured.
class AudioClip {
 public:
  using Samples = std::shared_ptr<Mix_Chunk>;

  explicit AudioClip(std::filesystem::path file) : _file(std::move(file)) {}

  const std::filesystem::path& File() const { return _file; }
  // In seconds; 0, with a warning, when the file cannot be read.
  float Length() const;

 private:
  friend class AudioSource;

  float Measure() const;
  Samples Decode() const;
  // Short clips are decoded once and kept.
  Mix_Chunk* KeptSamples() const;
  void WarnUnreadable() const;

  std::filesystem::path _file;
  mutable std::optional<float> _length;
  mutable std::optional<Samples> _samples;
};

}  // namespace halcyon
