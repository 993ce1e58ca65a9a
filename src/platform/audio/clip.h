// A sound in memory, mono or stereo, at the mixer's rate. It never changes once made, so any
// thread may read it.
#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "platform/audio/samples.h"

namespace motorhum {

class Clip {
 public:
  // `samples` are interleaved, and hold one frame at least.
  explicit Clip(std::vector<float> samples, int channels = 1);

  // Takes no memory, whatever its length.
  static Clip Silence(double seconds);

  // The rates that a recording may have. Beyond them a header is damaged, not a recording.
  static constexpr int kLowestRate = 4000;
  static constexpr int kHighestRate = 768000;

  // Reads any format that libsndfile knows but MPEG audio, at a rate of the range above, past the
  // tags before and after it. Throws std::runtime_error with the reason.
  static Clip Read(const std::filesystem::path& file);

  Samples length() const { return length_; }
  int channels() const { return channels_; }
  // Empty for a silence.
  std::span<const float> samples() const { return samples_; }

 private:
  std::vector<float> samples_;
  int channels_;
  Samples length_;
};

}  // namespace motorhum
