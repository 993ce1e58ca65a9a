#include "controllers/smallbikes/two_strokes.h"

#include <utility>

#include "controllers/smallbikes/small_bike_profiles.h"
#include "platform/base/log.h"
#include "players/events/exhaust_pop.h"

namespace motorhum {

Routine TwoStroke::ExhaustSmokeEvents() {
  if (engine_.itrate != SoundState::kIdle || puffing_) co_return;
  co_await Seconds{0.1};
  StartRoutine("Explode", Explode());
  StartRoutine("StopExplode", StopExplode());
  puffing_ = true;
}

void TwoStroke::StartEngine() {
  log::Debug("Inside Idling Jawa");
  SmallBike::StartEngine();
}

void TwoStroke::StopEngine() {
  SmallBike::StopEngine();
  EndPuff();
}

Routine TwoStroke::Explode() {
  co_await Seconds{0.2};
  pops_.Explode();
}

Routine TwoStroke::StopExplode() {
  co_await Seconds{0.22};
  EndPuff();
}

void TwoStroke::EndPuff() {
  for (ExhaustPopEffect* effect : pops_.effects()) effect->ExhaustPopStop();
  puffing_ = false;
}

AudioEngineJawa2s::AudioEngineJawa2s(Object& object, RunState& run, ControllerLinks links)
    : TwoStroke(object, run, small_bikes::kJawa, std::move(links)) {}

AudioEngineVespa2s::AudioEngineVespa2s(Object& object, RunState& run, ControllerLinks links)
    : TwoStroke(object, run, small_bikes::kVespa, std::move(links)) {}

void AudioEngineVespa2s::StartRise() {
  log::Debug("Inside SLI 00000000000000000000");
  TwoStroke::StartRise();
}

}  // namespace motorhum
