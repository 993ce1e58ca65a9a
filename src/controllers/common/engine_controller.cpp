/*
 * Carries the engine from key to shut-down through the state block it shares with the ignition,
 * throttle, fades and sound sets. StepIgnition turns what the ignition reports into KeyOn,
 * StartEngine or StopEngine. A start leaves timed routines behind that wake the throttle and begin
 * the idle, and both a new start and a stop cancel them.
 */
#include "controllers/common/engine_controller.h"

#include <utility>

#include "core/audio_controller.h"
#include "platform/scene/world.h"
#include "players/events/event_player.h"

namespace motorhum {
namespace {

constexpr int kRequestedFrameRate = 1000;

}  // namespace

// Members are built in the order of the header. links_ must come before the pieces that read it,
// since the parameter is empty once moved from, and locations_ before the shared clips, which
// AddSharedPlayer places.
EngineController::EngineController(Object& object, RunState& run, const ControllerProfile& profile,
                                   ControllerLinks links)
    : Behaviour(object, Phase::kControllers),
      run_(run),
      engine_(run.Engine(profile.name)),
      links_(std::move(links)),
      ignition_(object.Add<Ignition>(engine_, links_.ignition, links_.gauge)),
      throttle_(links_.mSlider, profile.throttle, engine_),
      fades_(object.Add<Fades>(engine_)),
      sets_(object.Add<SetSwitcher>(profile.sets, engine_, run, links_.exhausts)),
      locations_(links_.locations, engine_),
      pops_(object, profile.pops, links_, engine_, run, locations_),
      profile_(profile),
      sweep_(object.Add<DialSweep>(profile.sweep, engine_, [this](int rpm) { DrawSweep(rpm); })),
      rate_us_counter_(world()),
      key_on_clip_(AddSharedPlayer<EventPlayer>(profile.key_on_clip)),
      shut_down_clip_(AddSharedPlayer<EventPlayer>(profile.shut_down_clip)) {
  for (const SoundSet& set : sets_.all()) {
    set.ForEach(role::kAll, [this](SamplePlayer& player) { locations_.Place(player); });
  }
  if (profile.asks_frame_rate) world().RequestFrameRate(kRequestedFrameRate);
  run_.probe = this;
}

void EngineController::OnDestroy() {
  // Another controller may have made itself the probe by now, and its entry must stay.
  if (run_.probe == this) run_.probe = nullptr;
}

void EngineController::MoveRPMConsole1() {
  if (!links_.RPMConsole1) return;
  console_is_large_ = !console_is_large_;
  const ConsolePlaces& places = profile_.console_places;
  Transform& panel = links_.RPMConsole1->transform();
  panel.position = console_is_large_ ? places.large : places.small;
  // The scale moves by a difference, so the calls must alternate: with the bikes' places the first
  // adds 15 and 5, and the second takes them off again.
  panel.scale += console_is_large_ ? places.growth : -places.growth;
}

void EngineController::StepIgnition() {
  if (profile_.counts_revs) rate_us_counter_.Step(engine_.rpm1);
  if (ignition_.CompleteKeyOn()) KeyOn();
  if (ignition_.StartWanted()) StartEngine();
  if (ignition_.StopWanted()) StopEngine();
}

void EngineController::KeyOn() {
  PlayKeyOnClip();
  sweep_.Begin();
}

void EngineController::StartEngine() {
  StopAllRoutines();  // the space key can start an engine that is starting already
  engine_.istartfromtouch = StartRequest::kRunning;
  engine_.gear = 0;
  set().Play(role::kStarter);
  WakeThrottleSoon();
}

void EngineController::WakeThrottleSoon() { StartRoutine("Startistart1", Startistart1()); }

// Routines end first, so that no pending wake-up or idle can undo the reset below. The fades run
// on a behaviour of their own and need their own call.
void EngineController::StopEngine() {
  StopAllRoutines();
  fades_.EndAll();
  for (const SoundSet& set : sets_.all()) set.Silence();
  shut_down_clip_.Play();

  engine_.istart = RunPhase::kStopped;
  engine_.istartfromtouch = StartRequest::kStopped;
  engine_.itrate = SoundState::kOff;
  engine_.rpm1 = 0;
  engine_.ivibrating = 0;
  engine_.iblipcanstart = 1;
  links_.gauge.Clear();
  // Clear comes first, as it would blank this 0 as well.
  links_.gauge.readout = 0;
}

// Call it after StartEngine, which would cancel the wait along with all other routines.
void EngineController::StartIdlingAfter(double starter_time) {
  StartRoutine("StartIdling", StartIdling(starter_time));
}

void EngineController::BeginIdle() {
  engine_.irpm = RevMode::kIdle;
  engine_.rpm1 = engine_.rpmidling;
  idle()->Play();
  ignition_.EngineIdles();
}

void EngineController::PlayOptionClick() const {
  if (!profile_.quiet) PlayClick(run_, Click::kOptionSelected);
}

void EngineController::ShowWarning() const {
  if (!profile_.quiet && links_.show_warning) links_.show_warning();
}

void EngineController::Visit(Location location) {
  PlayOptionClick();
  locations_.GoTo(location);
}

Routine EngineController::Startistart1() {
  co_await Seconds{profile_.throttle_delay};
  ThrottleComesAlive();
}

Routine EngineController::StartIdling(double starter_time) {
  co_await Seconds{starter_time};
  BeginIdle();
}

}  // namespace motorhum
