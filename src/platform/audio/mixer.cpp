/*
 * Plays the queued frames into a stereo buffer, block by block. Render fits the skew to new
 * frames, then applies each when its time comes, cutting the block short so that it takes effect
 * on its own sample. Voices fill the shared buses before the reverb reads them, and Retire comes
 * last, to publish which clips are done with.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace motorhum {

// Room for a full frame, and for as many voices fading out under it.
Mixer::Mixer() { slots_.reserve(2 * MixFrame::kMaxVoices); }

void Mixer::Render(std::span<float> output) {
  NoticeNewFrames();
  while (output.size() >= kChannels) {
    Samples count = std::min<Samples>(std::ssize(output) / kChannels, kBlockSamples);
    // Pop hands the slot back to the writer, so it runs only after Apply has read the frame.
    for (; noticed_ > 0; --noticed_, frames_.Pop()) {
      const Samples wait = frames_[0].time + skew_ - now_;
      if (wait > 0) {
        count = std::min(count, wait);
        break;
      }
      Apply(frames_[0]);
    }
    RenderBlock(output.first(count * kChannels));
    output = output.subspan(count * kChannels);
  }
  Retire();
}

void Mixer::NoticeNewFrames() {
  const std::size_t queued = frames_.size();
  if (queued == noticed_) return;
  // With now_ at 10000 and the oldest new frame at 9000, the skew must lie from 1000 to 1255: 900
  // becomes 1000, 1100 stays, and 1300 becomes 1255.
  const Samples at_once = now_ - frames_[noticed_].time;
  skew_ = std::clamp(skew_, at_once, at_once + kBlockSamples - 1);
  noticed_ = queued;
}

void Mixer::Apply(const MixFrame& frame) {
  applied_ = frame.time;
  listener_.MoveTo(frame.listener_volume);
  for (const VoiceState& state : frame.voices()) {
    const auto slot = std::ranges::find(slots_, state.playback.id,
                                        [](const Slot& each) { return each.voice.id(); });
    if (slot != slots_.end()) {
      slot->voice.Follow(state);
      slot->last_named = frame.time;
    } else if (slots_.size() < slots_.capacity()) {
      // At capacity a new voice is left out, since growing would allocate on the audio thread.
      slots_.push_back({Voice(state, skew_), frame.time});
    }
  }
  for (Slot& slot : slots_) {
    if (slot.last_named != frame.time) slot.voice.Release();
  }
}

void Mixer::RenderBlock(std::span<float> output) {
  const int count = static_cast<int>(output.size()) / kChannels;
  Buses buses;
  for (Slot& slot : slots_) slot.voice.Render(now_, count, buses);
  reverb_.Render(count, buses);
  now_ += count;

  for (int i = 0; i < count; ++i) {
    const float left = buses.centre[i] + buses.sides[0][i];
    const float right = buses.centre[i] + buses.sides[1][i];
    if (listener_.slope() != 0) listener_.Advance(1);
    const float gain =
        listener_.value() * limiter_.GainFor(std::max(std::abs(left), std::abs(right)));
    output[i * kChannels] = left * gain;
    output[i * kChannels + 1] = right * gain;
  }
}

void Mixer::Retire() {
  std::erase_if(slots_, [](const Slot& slot) { return slot.voice.gone(); });
  // A voice that is fading out still reads its clip: with frame 5000 applied and such a voice last
  // named at 4000, 4000 is published.
  Samples oldest = applied_;
  for (const Slot& slot : slots_) oldest = std::min(oldest, slot.last_named);
  needs_from_.store(oldest, std::memory_order_release);
}

}  // namespace motorhum
