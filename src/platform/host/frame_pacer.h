// Keeps the logic at its fixed rate against the wall clock, however long drawing takes.
#pragma once

#include <algorithm>
#include <cstddef>

#include "platform/base/time.h"

namespace motorhum {

class FramePacer {
 public:
  static constexpr int kLongestCatchUp = kMaxCatchUpSeconds * kFramesPerSecond;

  explicit FramePacer(double now) : next_frame_(now) {}

  double SecondsToWait(double now) const { return std::max(next_frame_ - now, 0.0); }

  // How many frames to run now. Time beyond the longest catch-up is dropped.
  int TakeDueFrames(double now) {
    if (now < next_frame_) return 0;
    const int due = 1 + static_cast<int>((now - next_frame_) / kFrameSeconds);
    next_frame_ += due * kFrameSeconds;
    dropped_ = std::max(due - kLongestCatchUp, 0);
    return due - dropped_;
  }

  // By the last call that had frames to run.
  double dropped_seconds() const { return dropped_ * kFrameSeconds; }

 private:
  double next_frame_;
  int dropped_ = 0;
};

// How many of the events that piled up during a slow drawing belong to the first `frames_run` of
// the frames that catch up. SDL stamps an event when it is fetched, not when it happened, but a
// pointer reports at a steady rate: even shares keep a gentle drag from becoming a stab.
inline std::size_t EventsDue(std::size_t events, int frames_run, int frames) {
  return events * frames_run / frames;
}

}  // namespace motorhum
