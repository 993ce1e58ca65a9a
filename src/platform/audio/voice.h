// One playback as the mixer sounds it. Its times are the device's, fixed when it arrives, so
// nothing that happens to later frames can move it. Audio thread only.
#pragma once

#include <array>
#include <cstdint>

#include "platform/audio/dsp.h"
#include "platform/audio/mix_frame.h"

namespace motorhum {

// What the voices of one block add up to.
struct Buses {
  Block centre{};  // mono clips, which go to both sides
  std::array<Block, 2> sides{};
  Block send{};
  bool sending = false;
};

class Voice {
 public:
  // `skew` is what the device's time is ahead of the audio clock.
  Voice(const VoiceState& state, Samples skew);

  void Follow(const VoiceState& state);
  // Fades out for good.
  void Release();

  // Adds the `count` samples from the device time `now` on.
  void Render(Samples now, int count, Buses& buses);

  std::uint64_t id() const { return state_.playback.id; }
  bool gone() const { return released_ && dry_.silent(); }

 private:
  void RenderStraight(Samples position, int first, int count, Buses& buses);

  VoiceState state_;
  Samples skew_;
  bool released_ = false;
  Ramp dry_;
  Ramp wet_;
  std::array<LowPass, 2> filters_;
};

}  // namespace motorhum
