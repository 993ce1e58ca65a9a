// Plays one clip, one voice at a time. All that it reports is computed from the audio clock and
// never read back from the mixer, so it behaves the same at volume 0 and without a sound device.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/clip.h"
#include "platform/audio/mix_frame.h"
#include "platform/scene/component.h"

namespace motorhum {

class AudioSystem;

class AudioSource : public Component {
 public:
  // Loads the clip of that name from the world's clip library.
  AudioSource(Object& object, std::string_view clip_name, bool loop = false);
  ~AudioSource() override;

  // Within a frame the first play request wins, until a stop. One in a later frame restarts the
  // clip: from the position set since the last start, else from 0. A hidden object ignores them.
  void Play() { PlayDelayed(0); }
  void PlayDelayed(Samples delay);
  void PlayScheduled(double clock_time);

  // Stops the current play, and no later one, at that time; at once if it has passed.
  void SetScheduledEndTime(double clock_time);

  // Also cancels a pending start, and rewinds.
  void Stop();

  // In seconds: 0 when stopped, the start position while pending, the length when finished.
  float position() const;
  // Moves a playing source at once, and is where the next play starts.
  void set_position(float seconds);

  // From the request, through any delay, until the stop or the end of the clip.
  bool is_playing() const;
  // Past its delay, and playing at a volume above 0.
  bool is_sounding() const;

  float volume() const { return volume_; }
  void set_volume(float volume);

  // 0 is dry. Above 1 the scale is one of decibels, on which 1.1 is 10 dB more than 1.
  float reverb_mix() const { return reverb_mix_; }
  void set_reverb_mix(float mix);

  // In hertz; the filter is off at kOpenCutoff, as it is at first.
  float low_pass_cutoff() const { return low_pass_cutoff_; }
  void set_low_pass_cutoff(float hertz);

  bool loop() const { return loop_; }
  const std::string& clip_name() const { return clip_name_; }
  float length() const { return static_cast<float>(ToSeconds(clip_->length())); }

  // What the mixer should be playing for this source, if anything.
  std::optional<VoiceState> voice() const;

 private:
  void OnHidden() override { Stop(); }

  void StartAt(Samples start);
  bool stopped() const;
  Samples run_out() const;

  AudioSystem& audio_;
  std::string clip_name_;
  std::shared_ptr<const Clip> clip_;
  bool loop_;
  float volume_ = 1;
  float reverb_mix_ = 0;
  float low_pass_cutoff_ = kOpenCutoff;

  std::optional<Playback> playback_;
  Samples requested_at_ = 0;  // the frame that asked for `playback_`
  Samples cue_ = 0;           // where the next play enters the clip
};

}  // namespace motorhum
