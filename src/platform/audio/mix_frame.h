// What the main thread hands to the mixer once a frame. It is the whole truth about what should be
// sounding and not a list of changes, so the mixer can join at any frame and can miss any frame.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/audio/clip.h"
#include "platform/audio/samples.h"

namespace motorhum {

// A low-pass cutoff at which the filter is off.
inline constexpr float kOpenCutoff = 22000;

// One unbroken run through a clip.
struct Playback {
  // The position in the clip, were it endless.
  Samples PlayedAt(Samples time) const { return entry + std::max<Samples>(0, time - start); }
  Samples RunsOutAt(const Clip& clip, bool loop) const {
    return loop ? kNever : start + clip.length() - entry;
  }

  std::uint64_t id = 0;
  Samples start = 0;
  Samples entry = 0;     // the position in the clip at `start`
  Samples end = kNever;  // the scheduled end
};

struct VoiceState {
  Playback playback;
  const Clip* clip = nullptr;
  bool loop = false;
  float volume = 1;
  float send = 0;  // the gain into the reverb, after the volume
  float cutoff = kOpenCutoff;
};

struct MixFrame {
  static constexpr std::size_t kMaxVoices = 128;

  std::span<const VoiceState> voices() const { return {slots.data(), voice_count}; }

  Samples time = 0;
  float listener_volume = 1;
  std::size_t voice_count = 0;
  std::array<VoiceState, kMaxVoices> slots;
};

}  // namespace motorhum
