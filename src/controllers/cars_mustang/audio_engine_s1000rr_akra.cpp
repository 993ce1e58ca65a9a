/*
 * Gives a single sound set two idle loops and picks between them by sport mode. ChooseMode clicks
 * and hands over to SetSportMode, which flips the base switch before the cross-fade, because
 * idle() must already name the new loop by then. The other overrides wrap the base steps with log
 * lines or small changes to the engine state.
 */
#include "controllers/cars_mustang/audio_engine_s1000rr_akra.h"

#include <utility>

#include "controllers/cars_mustang/mustang_line_profiles.h"
#include "core/audio_controller.h"
#include "platform/base/log.h"

namespace motorhum {

AudioEngineS1000RRAkra::AudioEngineS1000RRAkra(Object& object, RunState& run, ControllerLinks links)
    : CarMachine(object, run, mustang_line::kHuracan, std::move(links)),
      sport_idle_(AddEnginePlayer<IdlePlayer>(mustang_line::kHuracanSportIdle)) {
  // Being in idles_ as well lets this loop take part in cross-fades.
  idles_.push_back(&sport_idle_);
}

void AudioEngineS1000RRAkra::StartStopFromTouch() {
  CarMachine::StartStopFromTouch();
  log::Debug("{} POST VAL", static_cast<int>(engine_.istartfromtouch));
}

void AudioEngineS1000RRAkra::ChooseMode(bool sport) {
  PlayClick(run_, Click::kOptionSelected);
  SetSportMode(sport);
}

void AudioEngineS1000RRAkra::SetSportMode(bool on) {
  // Choosing the current mode again leaves idle() as it was, so there is nothing to cross-fade.
  if (on == sport_mode()) return;
  CarMachine::SetSportMode(on);
  CrossFadeIdle();
}

// Unlike the other cars' rise, this one does not re-arm the blip.
void AudioEngineS1000RRAkra::StartRise() {
  const int iblipcanstart = engine_.iblipcanstart;
  CarMachine::StartRise();
  engine_.iblipcanstart = iblipcanstart;
}

void AudioEngineS1000RRAkra::StartBlip() {
  log::Debug("Inside Blip");
  CarMachine::StartBlip();
  engine_.idlingvol = 0;
  sport_idle_.Stop();
}

void AudioEngineS1000RRAkra::EnterBand(const ReleaseBand& band) {
  if (band.state == SoundState::kTopFall) log::Debug("Inside Revlimiter___++++");
  CarMachine::EnterBand(band);
}

void AudioEngineS1000RRAkra::ReturnToIdle() {
  CarMachine::ReturnToIdle();
  log::Debug("itrate=");
  log::Debug("{}", Code(engine_.itrate));
}

}  // namespace motorhum
