#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/audio_system.h"
#include "platform/scene/world.h"

namespace motorhum {
namespace {

constexpr float kMaxReverbMix = 1.1F;
constexpr float kMinCutoff = 10;

// The device may run a little behind the clock. A play that has run out stays on the mixer's list
// this long, so that it ends on its own last sample and not on that of a frame.
constexpr Samples kLinger = kSampleRate / 2;

// Unlike std::clamp, keeps a NaN out of the mix.
float Confine(float value, float low, float high) {
  return value > low ? std::min(value, high) : low;
}

float ReverbSend(float mix) {
  constexpr float kDecibelsPerUnit = 100;
  return mix <= 1 ? mix : std::pow(10.F, (mix - 1) * kDecibelsPerUnit / 20);
}

}  // namespace

AudioSource::AudioSource(Object& object, std::string_view clip_name, bool loop)
    : Component(object),
      audio_(world().audio()),
      clip_name_(clip_name),
      clip_(audio_.clips().Load(clip_name_)),
      loop_(loop) {
  audio_.Add(*this);
}

AudioSource::~AudioSource() { audio_.Remove(*this); }

void AudioSource::PlayDelayed(Samples delay) { StartAt(audio_.now() + delay); }

void AudioSource::PlayScheduled(double clock_time) { StartAt(ToSamples(clock_time)); }

void AudioSource::StartAt(Samples start) {
  const Samples now = audio_.now();
  if (!visible() || (playback_ && requested_at_ == now)) return;
  requested_at_ = now;
  playback_ = Playback{
      .id = audio_.NewPlaybackId(), .start = std::max(start, now), .entry = std::exchange(cue_, 0)};
}

void AudioSource::SetScheduledEndTime(double clock_time) {
  if (stopped()) return;
  playback_->end = ToSamples(clock_time);
  if (stopped()) Stop();
}

void AudioSource::Stop() {
  playback_.reset();
  cue_ = 0;
}

float AudioSource::position() const {
  if (stopped()) return 0;
  const Samples played = playback_->PlayedAt(audio_.now());
  const Samples at = loop_ ? played % clip_->length() : std::min(played, clip_->length());
  return static_cast<float>(ToSeconds(at));
}

void AudioSource::set_position(float seconds) {
  cue_ = std::min(ToSamples(std::max(0.F, seconds)), clip_->length());
  if (!is_playing()) return;
  // To the mixer a seek is a new play, which it cross-fades with the old.
  playback_->id = audio_.NewPlaybackId();
  playback_->start = std::max(playback_->start, audio_.now());
  playback_->entry = cue_;
}

bool AudioSource::is_playing() const { return !stopped() && audio_.now() < run_out(); }

bool AudioSource::is_sounding() const {
  return is_playing() && playback_->start <= audio_.now() && volume_ > 0;
}

void AudioSource::set_volume(float volume) { volume_ = Confine(volume, 0, 1); }

void AudioSource::set_reverb_mix(float mix) { reverb_mix_ = Confine(mix, 0, kMaxReverbMix); }

void AudioSource::set_low_pass_cutoff(float hertz) {
  low_pass_cutoff_ = Confine(hertz, kMinCutoff, kOpenCutoff);
}

std::optional<VoiceState> AudioSource::voice() const {
  if (!playback_) return std::nullopt;
  if (std::min(playback_->end, run_out()) < audio_.now() - kLinger) return std::nullopt;
  return VoiceState{.playback = *playback_,
                    .clip = clip_.get(),
                    .loop = loop_,
                    .volume = volume_,
                    .send = ReverbSend(reverb_mix_),
                    .cutoff = low_pass_cutoff_};
}

bool AudioSource::stopped() const {
  return !playback_ || (playback_->end <= audio_.now() && playback_->end <= run_out());
}

Samples AudioSource::run_out() const { return playback_->RunsOutAt(*clip_, loop_); }

}  // namespace motorhum
