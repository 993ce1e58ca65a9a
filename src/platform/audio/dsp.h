// The small signal processors of the mixer. None of them allocates.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/audio/samples.h"

namespace motorhum {

// Every change of level takes this long: 2.9 ms, too short to hear as a fade and too long to click.
inline constexpr int kRampSamples = 128;

// The mixer works through a buffer of any size in blocks of at most this many samples.
inline constexpr int kBlockSamples = 256;
using Block = std::array<float, kBlockSamples>;

// A gain that moves to its target in a straight line.
class Ramp {
 public:
  explicit Ramp(float value = 0) : value_(value), target_(value) {}

  void MoveTo(float target) {
    if (target == target_) return;
    target_ = target;
    remaining_ = kRampSamples;
    slope_ = (target_ - value_) / kRampSamples;
  }

  // How many of the next `count` samples lie on the present straight line.
  int Straight(int count) const { return remaining_ > 0 ? std::min(count, remaining_) : count; }

  void Advance(int count) {
    remaining_ = std::max(0, remaining_ - count);
    value_ = target_ - slope_ * static_cast<float>(remaining_);
    if (remaining_ == 0) slope_ = 0;
  }

  float value() const { return value_; }
  float slope() const { return slope_; }
  bool silent() const { return value_ == 0 && target_ == 0; }

 private:
  float value_;
  float target_;
  float slope_ = 0;
  int remaining_ = 0;
};

// A second-order Butterworth low-pass, in the direct form whose state is only past samples: the
// cutoff can move, and the filter can come in and out, without a click.
class LowPass {
 public:
  void SetCutoff(float hertz) {
    const double k = std::tan(std::numbers::pi * hertz / kSampleRate);
    const double norm = 1 / (1 + std::numbers::sqrt2 * k + k * k);
    gain_ = static_cast<float>(k * k * norm);
    a1_ = static_cast<float>(2 * (k * k - 1) * norm);
    a2_ = static_cast<float>((1 - std::numbers::sqrt2 * k + k * k) * norm);
  }

  float Filter(float x) {
    // The newest output comes in last, as it is the one that each sample has to wait for.
    return Remember(x, (gain_ * (x + 2 * x1_ + x2_) - a2_ * y2_) - a1_ * y1_);
  }
  float Bypass(float x) { return Remember(x, x); }

  // A tail left to decay turns into denormal numbers, which are a hundred times slower.
  void FlushTail() {
    if (std::abs(y1_) + std::abs(y2_) < 1e-12F) y1_ = y2_ = 0;
  }

 private:
  float Remember(float x, float y) {
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

  float gain_ = 0, a1_ = 0, a2_ = 0;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Keeps the mix under full scale without looking ahead, which would add latency. It holds its gain
// for longer than the gap between two firings at idle, so that it does not ride the waveform.
class Limiter {
 public:
  static constexpr float kCeiling = 0.98F;

  // The gain for a sample whose louder channel is at `peak`.
  float GainFor(float peak) {
    if (peak * gain_ > kCeiling) {
      gain_ = kCeiling / peak;
      hold_ = kHoldSamples;
    }
    const float gain = gain_;
    if (hold_ > 0) {
      --hold_;
    } else if (gain_ < 1) {
      gain_ = std::min(1.F, gain_ * kRecovery);
    }
    return gain;
  }

 private:
  static constexpr int kHoldSamples = kSampleRate / 15;
  static constexpr float kRecovery = 1.00005F;  // a sample: 19 dB a second

  float gain_ = 1;
  int hold_ = 0;
};

}  // namespace motorhum
