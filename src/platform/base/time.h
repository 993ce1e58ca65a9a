// Simulated time. Logic runs at a fixed rate, whatever the pace of drawing.
#pragma once

#include <cstdint>

namespace motorhum {

inline constexpr int kFramesPerSecond = 60;
inline constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;
inline constexpr double kFixedStepSeconds = 0.02;
inline constexpr double kMaxCatchUpSeconds = 0.25;  // late frames beyond this are dropped

// Absorbs the rounding of durations given as floats, so that 0.05F is three frames and not four.
inline constexpr double kTimeTolerance = 1e-5;

struct Time {
  std::int64_t frame = 0;
  double now = 0;
  float delta = kFrameSeconds;               // kFixedStepSeconds inside a fixed step
  int target_frame_rate = kFramesPerSecond;  // a request, recorded and no more
};

}  // namespace motorhum
