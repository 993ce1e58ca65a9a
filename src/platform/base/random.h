// Seeded random numbers, the same on every run and with every standard library.
#pragma once

#include <cstdint>

namespace motorhum {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // From `low` up to but not including `high`.
  int Range(int low, int high) {
    if (high <= low) return low;
    return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low));
  }

  float Range(float low, float high) {
    return low + (high - low) * static_cast<float>(Next() >> 40) * 0x1p-24F;
  }

 private:
  // SplitMix64.
  std::uint64_t Next() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
  }

  std::uint64_t state_;
};

}  // namespace motorhum
