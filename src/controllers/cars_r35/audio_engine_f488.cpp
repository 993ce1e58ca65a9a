/*
 * Mutes the stock idle loop for a rev: blips and idle fade-outs force its volume to zero,
 * whichever set is in use. On the way back only the other sets call Play, and RaiseIdle then
 * follows for all of them.
 */
#include "controllers/cars_r35/audio_engine_f488.h"

#include <utility>

#include "controllers/cars_r35/r35_line_profiles.h"

namespace motorhum {
namespace {

constexpr Fade kFadeoutBLIPC{"FadeoutBLIPC", &FadingPlayer::Fadeout, &EngineState::ifadeoutblipc};

}  // namespace

AudioEngineF488::AudioEngineF488(Object& object, RunState& run, ControllerLinks links)
    : SoftIdleMachine(object, run, r35_line::kF488, std::move(links)) {
  fade_in_log_ = "Enter FadeinIdling***********************************2";
}

void AudioEngineF488::StartBlip() {
  SoftIdleMachine::StartBlip();
  IdleOf(kStock).ZeroCounter();
  IdleOf(kStock).IdlingForceVol0();
}

void AudioEngineF488::FadeOutIdle() {
  fades_.End(kFadeoutIdling);
  IdleOf(kStock).IdlingForceVol0();
  SoftIdleMachine::FadeOutIdle();
}

void AudioEngineF488::FadeInIdle() {
  fades_.End(kFadeinIdling);
  if (sets_.index() == kStock) {
    // The stock loop needs no Play here; the lowest coast-down's leading clip fades out instead.
    fades_.Begin(kFadeoutBLIPC, set().Tracking(role::Leading(SoundState::kCoastDown3000)));
  } else {
    idle()->Play();
  }
  RaiseIdle();
}

}  // namespace motorhum
