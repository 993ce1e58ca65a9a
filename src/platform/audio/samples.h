// Time as the audio layer counts it.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace motorhum {

using Samples = std::int64_t;

inline constexpr int kSampleRate = 44100;

// Later than any clock will read, yet safe to add to.
inline constexpr Samples kNever = Samples{1} << 60;

constexpr double ToSeconds(Samples samples) { return static_cast<double>(samples) / kSampleRate; }

// Rounds to the nearest sample.
inline Samples ToSamples(double seconds) {
  return std::llround(std::clamp<double>(seconds * kSampleRate, -kNever, kNever));
}

}  // namespace motorhum
