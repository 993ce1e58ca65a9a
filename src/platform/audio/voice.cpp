/*
 * Adds one playback to the shared buses in pieces, within which both gains run straight and the
 * clip does not wrap. Follow and Release only record what is wanted; the next Render turns it into
 * ramps, so a released voice must still be rendered until its fade is over. A release is final,
 * even if a later state follows.
 */
#include "platform/audio/voice.h"

#include <algorithm>

namespace motorhum {

Voice::Voice(const VoiceState& state, Samples skew) : skew_(skew) { Follow(state); }

void Voice::Follow(const VoiceState& state) {
  if (state.cutoff != state_.cutoff) {
    for (LowPass& filter : filters_) filter.SetCutoff(state.cutoff);
  }
  state_ = state;
}

void Voice::Release() { released_ = true; }

void Voice::Render(Samples now, int count, Buses& buses) {
  const Playback& playback = state_.playback;
  const Clip& clip = *state_.clip;
  // A clip that ends abruptly must not click either, so the last of it is the fade.
  const Samples fade_out =
      std::min(playback.end, playback.RunsOutAt(clip, state_.loop) - kRampSamples);

  // Cuts the block wherever something changes: the start, the fade, a ramp's end, the loop's seam.
  for (int done = 0; done < count;) {
    // Back to the audio clock, which the playback's times are in. A clip of 44100 samples, played
    // once from its beginning at 1000, starts to fade at 44972 and is silent by 45100.
    const Samples time = now + done - skew_;
    const bool open = !released_ && playback.start <= time && time < fade_out;
    dry_.MoveTo(open ? state_.volume : 0);
    wet_.MoveTo(open ? state_.volume * state_.send : 0);

    Samples span = wet_.Straight(dry_.Straight(count - done));
    if (time < playback.start) span = std::min(span, playback.start - time);
    if (time < fade_out) span = std::min(span, fade_out - time);
    const Samples played = playback.PlayedAt(time);
    if (!dry_.silent() && !clip.samples().empty() && (state_.loop || played < clip.length())) {
      // In a looped clip of 1000 samples, 2900 played gives position 900 and a span of 100 at
      // most, so the next piece begins at 0.
      const Samples position = played % clip.length();
      span = std::min(span, clip.length() - position);
      RenderStraight(position, done, static_cast<int>(span), buses);
    }
    // The gains advance after the piece, which reads their values at its start, and also where
    // nothing is rendered, so that a ramp still ends on time.
    dry_.Advance(static_cast<int>(span));
    wet_.Advance(static_cast<int>(span));
    done += static_cast<int>(span);
  }
}

void Voice::RenderStraight(Samples position, int first, int count, Buses& buses) {
  const int channels = state_.clip->channels();
  const bool filtered = state_.cutoff < kOpenCutoff;
  // Both channels of a stereo clip add to the one send bus, so each gives half.
  const float share = 1.F / static_cast<float>(channels);
  buses.sending |= !wet_.silent();

  for (int channel = 0; channel < channels; ++channel) {
    const float* input = &state_.clip->samples()[position * channels + channel];
    float* output = &(channels == 1 ? buses.centre : buses.sides[channel])[first];
    float* send = &buses.send[first];
    // Local copies stay in registers; members would be read back after every store.
    LowPass filter = filters_[channel];
    float dry = dry_.value();
    float wet = wet_.value() * share;
    const float dry_slope = dry_.slope();
    const float wet_slope = wet_.slope() * share;
    for (int i = 0; i < count; ++i) {
      const float raw = input[i * channels];
      const float sample = filtered ? filter.Filter(raw) : filter.Bypass(raw);
      // The step comes before the product: a ramp from 0 to 1 gives 1/128 on its first sample and
      // 1 on its 128th, where Advance leaves it too.
      output[i] += sample * (dry += dry_slope);
      send[i] += sample * (wet += wet_slope);
    }
    filter.FlushTail();
    filters_[channel] = filter;
  }
}

}  // namespace motorhum
