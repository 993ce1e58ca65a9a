/*
 * Once a frame, gathers what each source should be playing at the current clock time, passes it to
 * the mixer if one is open, then advances the clock.
 */
#include "platform/audio/audio_system.h"

#include <algorithm>
#include <utility>

#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"

namespace motorhum {

AudioSystem::AudioSystem(AssetPaths paths) : clips_(std::move(paths)) {}

// Mixer is only complete here, as deleting it requires.
AudioSystem::~AudioSystem() = default;

void AudioSystem::set_listener_volume(float volume) {
  listener_volume_ = std::clamp(volume, 0.F, 1.F);
}

void AudioSystem::EndFrame(double seconds) {
  if (mixer_) Submit();
  clips_.Collect(now_, mixer_ ? mixer_->needs_from() : kNever);
  now_ += ToSamples(seconds);
}

void AudioSystem::Submit() {
  MixFrame* frame = mixer_->NextFrame();
  // The clock still advances, so the next batch is computed afresh.
  if (frame == nullptr) return;
  frame->time = now_;
  frame->listener_volume = listener_volume_;
  frame->voice_count = 0;
  for (const AudioSource* source : sources_) {
    // Sources made last lose out, even to earlier ones at volume 0.
    if (frame->voice_count == MixFrame::kMaxVoices) break;
    if (const auto voice = source->voice()) frame->slots[frame->voice_count++] = *voice;
  }
  mixer_->Submit();
}

Mixer& AudioSystem::OpenOutput() {
  mixer_ = std::make_unique<Mixer>();
  return *mixer_;
}

void AudioSystem::CloseOutput() { mixer_.reset(); }

}  // namespace motorhum
