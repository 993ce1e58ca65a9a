#include "controllers/sportbikes/bike_machine.h"

#include <utility>

#include "platform/base/log.h"
#include "platform/scene/world.h"

namespace motorhum {
namespace {

constexpr NeutralRules kRules{.rise_cap = 11999, .stab = {10, 12000}, .blip_cap = 10999};

}  // namespace

BikeMachine::BikeMachine(Object& object, RunState& run, const BikeProfile& profile,
                         ControllerLinks links)
    : SoundMachine(object, run, profile.controller, kRules, std::move(links)),
      console_(profile.console),
      warm_up_(profile.warm_up),
      idle_log_(profile.idle_log) {
  if (profile.gears) {
    const GearBox::Engine engine{engine_, throttle_, sets_, fades_, pops_, locations_};
    gear_box_ = &object.Add<GearBox>(*profile.gears, engine, run, links_);
  }
  sets_.ShowExhaustButtons(false);
}

void BikeMachine::ExhaustStock() {
  if (!ChooseWithClick(BikeExhaust::kStock)) ShowWarning();
}

void BikeMachine::ExhaustAkra1() {
  if (!ChooseWithClick(BikeExhaust::kAkra1Black)) ShowWarning();
}

void BikeMachine::ExhaustAkra1Carbon() { ChooseExhaust(BikeExhaust::kAkra1Carbon); }

bool BikeMachine::ChooseExhaust(BikeExhaust choice) {
  if (IsStarted()) return false;
  sets_.Select(choice == BikeExhaust::kStock ? 0 : 1);
  sets_.ShowExhaust(static_cast<int>(choice));
  return true;
}

bool BikeMachine::ChooseWithClick(BikeExhaust choice) {
  PlayOptionClick();
  return ChooseExhaust(choice);
}

void BikeMachine::ExhaustMode() {
  if (IsStarted()) return;
  exhaust_list_open_ = !exhaust_list_open_;
  sets_.ShowExhaustButtons(exhaust_list_open_);
}

void BikeMachine::GearUp() {
  if (gear_box_ && IsRunning()) gear_box_->GearUp();
}

void BikeMachine::GearDown() {
  if (!gear_box_) return;
  // Held wide open at the speed of the limiter, a shift down to neutral goes on at the limiter.
  const bool at_the_top = engine_.gear == 1 && gear_box_->OnLoad() && throttle_.AtTop() &&
                          engine_.rpm1 >= set().profile().limiter.from_rpm;
  gear_box_->GearDown(!at_the_top);
  if (at_the_top) StartLimiter();
}

void BikeMachine::LaunchControlEngage() {
  if (gear_box_) gear_box_->LaunchControlEngage();
}

void BikeMachine::SliderClutch(float sliderpositionclutch) {
  if (gear_box_) gear_box_->SliderClutch(sliderpositionclutch);
}

void BikeMachine::Update() {
  DrawPopDelay();
  StepIgnition();
  if (WarmsUp()) seconds_run_ += world().time().delta;
  SpringBack();
  StepThrottle();
  DrawConsole();
}

bool BikeMachine::WarmsUp() const {
  return IsStarted() || (warm_up_ && warm_up_->counts_across_stops && has_run_);
}

void BikeMachine::DrawPopDelay() { engine_.dtpop = world().random().Range(0.45F, 0.8F); }

// In gear the slider stays where the finger left it.
void BikeMachine::SpringBack() {
  if (engine_.gear == 0) throttle_.SpringBack(world().input(), IsThrottleAlive());
}

void BikeMachine::StepThrottle() {
  throttle_.Measure();
  if (IsRunning()) {
    if (engine_.gear == 0) StepNeutral();
    if (gear_box_) gear_box_->Step();
  }
  if (gear_box_) gear_box_->ShowReadouts();
  throttle_.Remember();
}

void BikeMachine::StepNeutral() {
  // Order matters: a stab first starts a rise, and the blip then overrides it.
  if (ThrottleOpens()) StartRise();
  if (PushedHard()) StartFreeSpin();
  if (Stabbed()) StartBlip();
  if (ReachedLimit()) StartLimiter();
  if (BlipReleased()) ReleaseBlip();
  if (RiseReleased()) ReleaseRise();
  if (NearIdle()) ReturnToIdle();
}

void BikeMachine::StartEngine() {
  SoundMachine::StartEngine();
  engine_.itrate = SoundState::kIdle;
  engine_.idlingvol = 1;
  has_run_ = true;
  const bool warm = warm_up_ && seconds_run_ >= warm_up_->seconds;
  StartIdlingAfter(warm ? warm_up_->starter_time : set().profile().starter_time);
}

void BikeMachine::StopEngine() {
  SoundMachine::StopEngine();
  engine_.irpm = RevMode::kOff;
  if (gear_box_) gear_box_->ShutDown();
}

void BikeMachine::BeginIdle() {
  if (!idle_log_.empty()) log::Debug("{}", idle_log_);
  set().Stop(role::kStarter);
  SoundMachine::BeginIdle();
}

// The idle fades out under a rise or a blip, so the next idle return starts it from silence, as
// its fade-in does; at full volume it would sound for one frame and drop.
void BikeMachine::StartRise() {
  LeaveCoast();
  SoundMachine::StartRise();
  engine_.idlingvol = 0;
}

void BikeMachine::StartBlip() {
  LeaveCoast();
  SoundMachine::StartBlip();
  engine_.idlingvol = 0;
}

void BikeMachine::LeaveCoast() {
  if (engine_.itrate == SoundState::kGearCoast) gear_box_->EndCoast();
}

void BikeMachine::StartFall() {
  SoundMachine::StartFall();
  pops_.BackfireAtFall(engine_.rpm1);
}

// The idle comes in from silence, so the fall has to go out as gently or there would be a hole.
// Where the set stops another clip here and that one led, it is the one to fade out.
void BikeMachine::ReturnToIdle() {
  const Roles led = role::Leading(engine_.itrate);
  const Roles stops = set().profile().idle_stops;
  SoundMachine::ReturnToIdle();
  set().Stop(stops.Without(led));
  TrackingPlayer* fading = set().Tracking(stops.Has(led) ? led : role::kFall);
  if (stops.Has(led) && fading) fading->FullVolume();  // an earlier fade left its counter spent
  fades_.Begin(kFadeoutNFSR, fading);
}

}  // namespace motorhum
