/*
 * Turns the throttle and the buttons into the sound of a car, adding idle cross-fades, turbo
 * whistles, crackles and backfires to what SoundMachine does. Update runs once a frame: it steps
 * the ignition and, while the throttle is alive, starts or releases rises, blips and the limiter
 * before it draws the gauge. The state in engine_.itrate ties the parts together: a set can be
 * chosen only at idle or with the engine off, and a rev first clears away whatever belongs to the
 * idle.
 */
#include "controllers/cars/car_machine.h"

#include <utility>
#include <vector>

#include "controllers/common/fill_console.h"
#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "players/events/event_player.h"

namespace motorhum {
namespace {

// These two run side by side: the one on the new loop, the other on all the loops left.
constexpr Fade kFadeinIdlingModeChange{"FadeinIdlingModeChange", &FadingPlayer::Fadein,
                                       &EngineState::ifadeinidling};
constexpr Fade kFadeoutIdlingModeChange{"FadeoutIdlingModeChange", &FadingPlayer::Fadeout,
                                        &EngineState::ifadeoutidling};

constexpr double kSetLingerSeconds = 0.5;
// A set that is left while its starter turns has to see the start through.
constexpr double kStarterLingerSeconds = 3.5;

// A fall has one crackle and one whistle from the first of these speeds, and others from the
// second.
constexpr int kMiddleFallRpm = 4000;
constexpr int kHighFallRpm = 6000;

// 6500 rpm gives k8000, 4500 gives k6000 and 2500 gives k4000: the number in the name is not the
// speed of the fall.
constexpr Crackle FallCrackle(int rpm) {
  if (rpm >= kHighFallRpm) return Crackle::k8000;
  return rpm >= kMiddleFallRpm ? Crackle::k6000 : Crackle::k4000;
}

}  // namespace

// The pop light is read from links_ and not from links, which has been moved into the base by
// then.
CarMachine::CarMachine(Object& object, RunState& run, const CarProfile& profile,
                       ControllerLinks links)
    : SoundMachine(object, run, profile.controller, profile.rules, std::move(links)),
      profile_(profile),
      settle_(
          object.Add<IdleSettle>(profile.settle, engine_, [this](int rpm) { DrawSettle(rpm); })),
      backfires_(object.Add<Backfires>(profile.backfires, pops_, engine_, links_.pop_light)) {
  for (const SoundSet& set : sets_.all()) {
    // Only the first sets_at_idle sets lend their idle loops. These are the loops that
    // CrossFadeIdle fades and TakeOverFromIdle stops.
    if (idles_.size() < profile.sets_at_idle) idles_.push_back(set.idle());
  }
  if (!profile.sport_layer.empty()) {
    sport_layer_ = &AddEnginePlayer<IdlePlayer>(profile.sport_layer);
  }
  if (profile.has_turbo) {
    turbo_ = &AddSharedPlayer<TurboPlayer>("AudioScriptTurbo");
    turbo_low_ = &AddSharedPlayer<TurboPlayer>("AudioScriptTurboLow");
  }
}

void CarMachine::StartStopFromTouch() {
  // Such a car is in kIdle from the moment it starts, so the state alone does not tell that the
  // first idle is still to come. Until then the button is ignored.
  const bool locked = profile_.idles_from_start && AwaitsIdle();
  if (!locked) SoundMachine::StartStopFromTouch();
}

void CarMachine::Start1StopButtonAppear() {
  log::Debug("Start ButtonAppear_________________________________________");
  SoundMachine::Start1StopButtonAppear();
}

void CarMachine::PopCrackleEnable() {
  CrackleOnOff();
  log::Debug("{}", sport_mode() ? "Pop Tick******************" : "Pop UNTick******************");
}

// For a car without a turbo this stays false, which lets Whistle use the two turbo players without
// a null check.
void CarMachine::TurboOnOff() { turbo_on_ = profile_.has_turbo && !turbo_on_; }

void CarMachine::Start() {
  if (ignition_.StopWanted()) StopEngine();
  if (!set_chosen_) ChooseFirstSet();
}

void CarMachine::Update() {
  StepIgnition();
  // This comes before the check below, so the throttle is handled even in frames where it is not
  // alive.
  throttle_.SpringBack(world().input(), IsThrottleAlive());
  if (!IsThrottleAlive()) return;
  StepThrottle();
  DrawConsole();
}

void CarMachine::StepThrottle() {
  throttle_.Measure();
  // Order matters: a stab first starts a rise, and the blip then overrides it.
  if (ThrottleOpens()) StartRise();
  if (Stabbed()) StartBlip();
  if (ReachedLimit()) StartLimiter();
  if (BlipReleased()) ReleaseBlip();
  if (RiseReleased() && !IsRoutineRunning("StartFSR")) LetGoOfRise();
  if (NearIdle()) ReturnToIdle();
  throttle_.Remember();
}

void CarMachine::StartEngine() {
  SoundMachine::StartEngine();
  settle_.Begin();
  if (profile_.idles_from_start) {
    // The state is idle at once, although the idle itself is started only after the starter's
    // time.
    engine_.itrate = SoundState::kIdle;
  } else {
    // It stays 0 until BeginIdle or StartRise sets it to 1.
    engine_.iblipcanstart = 0;
  }
  idle()->start_volume() = IdleVolumeAfterStarter();
  StartIdlingAfter(TakeStarterTime());
}

void CarMachine::StopEngine() {
  SoundMachine::StopEngine();
  settle_.End();
  for (SamplePlayer* player : engine_players_) player->Silence();
}

void CarMachine::BeginIdle() {
  engine_.itrate = SoundState::kIdle;
  engine_.iblipcanstart = 1;
  // Once more, for the set may have been changed while the starter turned.
  idle()->start_volume() = IdleVolumeAfterStarter();
  SoundMachine::BeginIdle();
}

void CarMachine::StartRise() {
  // This acts only while the state is still kIdle, so it has to come before the base starts the
  // rise.
  TakeOverFromIdle();
  SoundMachine::StartRise();
  engine_.iblipcanstart = 1;
}

void CarMachine::StartBlip() {
  TakeOverFromIdle();
  SoundMachine::StartBlip();
  if (sport_layer_ && profile_.blip_stops_sport_layer && sets_.index() == 0) sport_layer_->Stop();
}

// Neither a first idle that is still to come, nor one on its way out, may sound under a rev.
void CarMachine::TakeOverFromIdle() {
  if (engine_.itrate != SoundState::kIdle) return;
  StopRoutine("StartIdling");
  // The fades end before the loops are stopped, so that none goes on working on a stopped loop.
  EndCrossFade();
  for (IdlePlayer* loop : idles_) {
    // The chosen set's own loop is left alone. If the throttle opens halfway through a change from
    // set 0 to set 1, loop 0 stops here and loop 1 does not.
    if (loop != idle() && loop->IsAudible()) loop->Stop();
  }
}

void CarMachine::StartLimiter() {
  SoundMachine::StartLimiter();
  if (sport_mode() && profile_.backfires.at_limiter) backfires_.Explode();
}

Roles CarMachine::LimiterRole() const {
  // A set without a crackling limiter keeps the plain one, even in sport mode.
  const bool crackles = sport_mode() && set().Player(role::kCrackleLimiter) != nullptr;
  return crackles ? role::kCrackleLimiter : role::kLimiter;
}

void CarMachine::BandBackfire(const ReleaseBand& band) {
  // The whistle comes before the test for sport mode because it depends on the turbo switch alone.
  if (band.extras.turbo) Whistle(/*low=*/false);
  if (!sport_mode() || band.crackle == Crackle::kNone) return;
  Crackle crackle = band.crackle;
  if (crackle == Crackle::k8000Either) {
    // Five of the ten numbers drawn, 0 to 4, choose k8000, so both variants are equally likely.
    crackle = world().random().Range(0, 10) < 5 ? Crackle::k8000 : Crackle::k8000Variation;
  }
  pops_.PlayCrackle(crackle);
  // A band with kTurboNoFlames can whistle and crackle but sets off no backfire.
  if (band.extras.flames) backfires_.Explode();
}

void CarMachine::LetGoOfRise() {
  ReleaseRise();
  if (sport_mode() && engine_.rpm1 > profile_.rise_backfire.above_rpm) {
    pops_.PlayCrackle(profile_.rise_backfire.crackle);
    backfires_.Explode();
  }
}

void CarMachine::StartFall() {
  SoundMachine::StartFall();
  // With the turbo on, a fall from 6500 rpm gets the high whistle, one from 5000 the low one, and
  // one from 3000 none.
  if (engine_.rpm1 >= kMiddleFallRpm) Whistle(/*low=*/engine_.rpm1 < kHighFallRpm);
  if (sport_mode() && engine_.rpm1 > kReleaseFloor) pops_.PlayCrackle(FallCrackle(engine_.rpm1));
}

// The low whistle cuts the high one short, but not the other way round.
void CarMachine::Whistle(bool low) {
  if (!turbo_on_) return;
  SamplePlayer& whistle = low ? *turbo_low_ : *turbo_;
  turbo_->Stop();
  // Stopping first makes a whistle that is still sounding start over.
  whistle.Stop();
  whistle.Play();
}

void CarMachine::FadeInIdle() {
  SoundMachine::FadeInIdle();
  StartSportLayer();
}

void CarMachine::StartSportLayer() {
  if (sport_layer_) sport_layer_->Play();
}

bool CarMachine::ChooseSet(int index, int exhaust) {
  // While the engine revs, the choice is refused and nothing has been changed; the caller learns
  // it from the false.
  if (engine_.itrate != SoundState::kIdle && engine_.itrate != SoundState::kOff) return false;
  const bool changes = index != sets_.index();
  set_chosen_ = true;
  engine_.ExhaustMode = index;
  sets_.Select(index, AwaitsIdle() ? kStarterLingerSeconds : kSetLingerSeconds);
  // A negative exhaust stands for the one with the same number as the set.
  sets_.ShowExhaust(exhaust < 0 ? index : exhaust);
  // The fade needs the new set to be selected already, since it takes idle() for the loop to
  // raise. Choosing the current set again fades nothing.
  if (changes) CrossFadeIdle();
  return true;
}

void CarMachine::CrossFadeIdle() {
  // With the first idle still to come there is no loop to fade from; BeginIdle sets the start
  // volume for whichever set is chosen by then.
  if (engine_.itrate != SoundState::kIdle || AwaitsIdle()) return;
  // An idle fade-in that runs goes on, and from now on raises the new loop.
  EndCrossFade();
  // The loop has to start silent, or it would be heard at its old start volume before the fade
  // raises it.
  idle()->start_volume() = 0;
  idle()->Play();
  std::vector<FadingPlayer*> left;
  for (IdlePlayer* loop : idles_) {
    if (loop == idle()) {
      fades_.Begin(kFadeinIdlingModeChange, loop, kSlowFadeTick);
    } else {
      // All the other loops fade out, not just the last one chosen, for after two quick changes an
      // earlier loop may still be on its way out.
      left.push_back(loop);
    }
  }
  fades_.BeginEach(kFadeoutIdlingModeChange, left, kSlowFadeTick);
}

void CarMachine::EndCrossFade() {
  fades_.End(kFadeinIdlingModeChange);
  fades_.End(kFadeoutIdlingModeChange);
}

// A speed for which the sweep has no fill shows an empty gauge.
void CarMachine::DrawSweep(int rpm) { links_.gauge.fill = kSweepFill.At(rpm).value_or(0); }

void CarMachine::DrawSettle(int rpm) { links_.gauge.fill = kSettleFill.At(rpm).value_or(0); }

void CarMachine::DrawConsole() { links_.gauge.fill = EngineFill(engine_.rpm1, engine_.irpm); }

}  // namespace motorhum
