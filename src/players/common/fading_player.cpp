#include "players/common/fading_player.h"

namespace motorhum {

FadingPlayer::FadingPlayer(Object& object, const PlayerRow& row, EngineState& holder, RunState& run)
    : SamplePlayer(object, row, holder, run) {
  if (!row.fade) return;
  out_flag_ = &(engine_.*row.fade->out_flag);
  if (row.fade->in_flag) in_flag_ = &(engine_.*row.fade->in_flag);
  counter_ = second_counter_ = row.fade->initial;
}

void FadingPlayer::Fadeout() {
  if (!out_flag_) return;
  const FadeRule& fade = *row_.fade;
  // Below its floor the counter has ended a fade-out already. Each further step would cost the
  // next fade-in one more tick of silence, and a burst of short rises would leave a running engine
  // unheard for a second.
  const double before = counter_;
  if (counter_ >= fade.floor) counter_ -= fade.step;
  Log(Moment::kFadeOut, counter_, before);
  fading_out_ = counter_ > fade.floor;
  if (fading_out_) {
    source_.set_volume(static_cast<float>(counter_));
    return;
  }
  *out_flag_ = 0;
  if (fade.stops) source_.Stop();
  source_.set_volume(fade.end_volume);
  counter_ = fade.after_out.value_or(counter_);
}

void FadingPlayer::Fadein() {
  if (!in_flag_) return;
  const FadeRule& fade = *row_.fade;
  double& counter = in_counter();
  // The same above full volume, where each step would hold off the next fade-out by a tick.
  const double before = counter;
  if (counter <= 1) counter += fade.step;
  Log(Moment::kFadeIn, counter, before);
  if (counter < 1) {
    source_.set_volume(static_cast<float>(counter));
    return;
  }
  *in_flag_ = 0;
  source_.set_volume(1);
  counter = fade.after_in.value_or(counter);
}

void FadingPlayer::CancelFadeout() {
  if (out_flag_) *out_flag_ = 0;
  fading_out_ = false;
}

void FadingPlayer::CancelFadeoutIfBegun() {
  if (fading_out_) CancelFadeout();
}

}  // namespace motorhum
