// Turns the main thread's frames into stereo sound, to the sample.
//
// The audio clock is simulated time, and a device keeps its own. The mixer holds the skew between
// the two steady for as long as it can, which keeps the distances between frames, and lets it slip
// just enough that a newly arrived frame is neither late nor kept waiting beyond one block. That
// one rule absorbs jitter, drift and hitches, and no backlog can outlive the next frame:
//  - Frames that arrive together, as they do when drawing is slow, are played at their own spacing.
//  - Those still waiting when a newer one comes take effect at once, their voices entering the
//    clips where the clock has them by then.
//  - A voice keeps the skew it arrived with, so the starts of one frame never move apart.
#pragma once

#include <atomic>
#include <cstddef>
#include <span>
#include <vector>

#include "platform/audio/dsp.h"
#include "platform/audio/mix_frame.h"
#include "platform/audio/reverb.h"
#include "platform/audio/spsc_ring.h"
#include "platform/audio/voice.h"

namespace motorhum {

class Mixer {
 public:
  static constexpr int kChannels = 2;

  Mixer();

  // Main thread: the frame to fill before Submit(). Null while the device is not taking any, and
  // then the frame is simply left out.
  MixFrame* NextFrame() { return frames_.Vacant(); }
  void Submit() { frames_.Push(); }

  // Main thread: the mixer will never again read a clip that only frames before this time name.
  Samples needs_from() const { return needs_from_.load(std::memory_order_acquire); }

  // Audio thread: fills the interleaved buffer. Takes no lock, allocates and frees nothing.
  void Render(std::span<float> output);

 private:
  struct Slot {
    Voice voice;
    Samples last_named;  // the time of the last frame that listed it
  };

  void NoticeNewFrames();
  void Apply(const MixFrame& frame);
  void RenderBlock(std::span<float> output);
  void Retire();

  SpscRing<MixFrame, 32> frames_;
  std::atomic<Samples> needs_from_ = 0;

  std::size_t noticed_ = 0;  // frames in the ring that the skew has been fitted to
  Samples now_ = 0;          // device time: samples rendered so far
  Samples skew_ = -kNever;   // device time less audio clock
  Samples applied_ = 0;      // the time of the newest frame in effect
  std::vector<Slot> slots_;  // never grows beyond what the constructor reserves
  Ramp listener_{1};
  Reverb reverb_;
  Limiter limiter_;
};

}  // namespace motorhum
