#include "controllers/common/gear_box.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/ui/text.h"
#include "players/events/event_player.h"
#include "players/events/limiter_player.h"
#include "players/rev/gear_player.h"

namespace motorhum {
namespace {

constexpr Push kFullThrottle{4, 4000};
constexpr int kFullThrottleCap = 11999;
constexpr int kReleaseFloor = 3000;
constexpr int kIdleMargin = 500;
// A throttle rolled back this far below the highest it stood at in a pull lets go of it, however
// slowly it went back: a finger that eases off over seconds never moves fast enough to count. It
// has to stay back that far for a moment, since a finger that twitches comes straight back.
constexpr float kRollBack = 20;
constexpr int kRollBackFrames = 6;
// A dip of the throttle on the gear limiter that is over within this many frames of the coast it
// began leaves the engine on the limiter: the coast has yet to be heard. So does a throttle that
// stands above the engine speed again within them, since the rise could not take it back as high.
constexpr int kDipFrames = 6;
constexpr LimiterRange kLimiter{14500, 15000};

constexpr int kLaunchRpm = 8000;
constexpr int kLaunchDropRpm = 4000;
constexpr int kLaunchStepRpm = 300;
constexpr float kClutchBite = 20;

template <typename Number>
void Write(Text* text, std::string_view label, Number number) {
  if (!text) return;
  text->text = label;
  fmt::format_to(std::back_inserter(text->text), "{}", number);
}

}  // namespace

GearBox::GearBox(Object& object, const GearProfile& profile, Engine engine, RunState& run,
                 const ControllerLinks& links)
    : Behaviour(object),
      profile_(profile),
      engine_(engine.state),
      throttle_(engine.throttle),
      sets_(engine.sets),
      fades_(engine.fades),
      pops_(engine.pops),
      coast_(AddPlayer<GearFallPlayer>(object, profile.coast, engine_, run)),
      limiter_(AddPlayer<LimiterPlayer>(object, profile.limiter, engine_, run)),
      launch_rise_(AddPlayer<EventPlayer>(object, profile.launch_rise, engine_, run)),
      launch_hold_(AddPlayer<EventPlayer>(object, profile.launch_hold, engine_, run)),
      launch_reduce_(AddPlayer<EventPlayer>(object, profile.launch_reduce, engine_, run)),
      speed_text_(links.SpeedText),
      gear_text_(links.GearText) {
  for (int i = 0; i < kTopGear; ++i) {
    rises_[i] = &AddPlayer<GearRisePlayer>(object, profile.rises[i], engine_, run);
    full_throttles_[i] =
        &AddPlayer<GearRisePlayer>(object, profile.full_throttles[i], engine_, run);
  }
  // A shift keeps the room: the gears sound in the place, as neutral does.
  for (SamplePlayer* player : rises_) engine.locations.Place(*player);
  for (SamplePlayer* player : full_throttles_) engine.locations.Place(*player);
  for (SamplePlayer* player : std::initializer_list<SamplePlayer*>{
           &coast_, &limiter_, &launch_rise_, &launch_hold_, &launch_reduce_}) {
    engine.locations.Place(*player);
  }
}

void GearBox::GearUp() {
  if (engine_.gear > 0) {
    if (engine_.gear < kTopGear) Shift(engine_.gear + 1);
  } else if (engine_.itrate == SoundState::kIdle && engine_.irpm == RevMode::kIdle) {
    engine_.gear = 1;
    engine_.itrate = SoundState::kGearIdle;
  }
}

void GearBox::GearDown(bool coast) {
  if (engine_.gear > 0) Shift(engine_.gear - 1, coast);
}

void GearBox::LaunchControlEngage() {
  EndLaunch();
  ilaunchCengaged_ = Launch::kRequested;
}

void GearBox::Step() {
  StepLaunch();
  pull_top_ = OnLoad() ? std::max(pull_top_, throttle_.position()) : throttle_.position();
  rolled_back_frames_ = throttle_.position() <= pull_top_ - kRollBack ? rolled_back_frames_ + 1 : 0;
  if (engine_.itrate == SoundState::kGearCoast) ++coast_frames_;
  if (BackToTheLimiter()) {
    StartLimiter();
  } else if (ThrottleOpens()) {
    StartRise();
  }
  if (PushedHard()) StartFullThrottle();
  if (Released()) {
    log::Debug("INside FSR Gear");
    StartRoutine("StartFSRG1", StartFSRG1());
  }
  if (CoastedToIdle()) {
    engine_.gear = 0;
    ReturnToIdle();
  }
  if (ReachedLimit()) StartLimiter();
}

void GearBox::ShowReadouts() {
  Write(speed_text_, profile_.speed_label, engine_.bikespeed);
  Write(gear_text_, profile_.gear_label, engine_.gear);
}

void GearBox::EndCoast() { coast_.Stop(); }

void GearBox::ShutDown() {
  StopAllRoutines();
  StopPulling();
  EndLaunch();
  coast_.Stop();
  launch_reduce_.Stop();
  engine_.gear = 0;
  engine_.bikespeed = 0;
}

bool GearBox::OnLoad() const {
  return IsPullingInGear(engine_.itrate) || engine_.itrate == SoundState::kGearLimiter;
}

bool GearBox::ThrottleOpens() const {
  if (ilaunchCengaged_ == Launch::kDropped) return throttle_.AboveSpeed();
  // In gear a throttle left open above the engine speed pulls, moving or not: from rest in any
  // gear, one that was opened before the shift, or while the engine stood in another gear; and in
  // the coast, from the speed reached, one that a rider let go of for a moment, or eased off.
  const bool standing = engine_.itrate == SoundState::kGearIdle && engine_.irpm != RevMode::kLaunch;
  const bool coasting = engine_.itrate == SoundState::kGearCoast;
  return engine_.gear > 0 && (standing || coasting) && throttle_.AboveSpeed();
}

bool GearBox::BackToTheLimiter() const {
  return engine_.gear > 0 && engine_.itrate == SoundState::kGearCoast && coast_off_limiter_ &&
         coast_frames_ <= kDipFrames && (throttle_.AtTop() || throttle_.AboveSpeed());
}

// The gap that a shift up opens below a throttle held open is no push: the pull goes on in the new
// gear's rise from the speed that the change gave it, and the full-throttle clip, which would start
// where its own table has that engine speed, far up the gear, waits for the throttle to move up.
bool GearBox::PushedHard() const {
  const bool pushed = changed_in_pull_ ? engine_.trate > 0 && throttle_.Exceeds(kFullThrottle)
                                       : throttle_.Exceeds(kFullThrottle);
  return engine_.itrate == GearRise(engine_.gear) && pushed && engine_.rpm1 <= kFullThrottleCap;
}

bool GearBox::Released() const {
  const bool rolled_back = rolled_back_frames_ >= kRollBackFrames && !throttle_.AboveSpeed();
  return OnLoad() && (throttle_.Drops() || rolled_back) && engine_.rpm1 > kReleaseFloor;
}

bool GearBox::CoastedToIdle() const {
  return engine_.itrate == SoundState::kGearCoast &&
         (engine_.rpm1 <= engine_.rpmidling + kIdleMargin || coast_.RanOut());
}

bool GearBox::ReachedLimit() const {
  if (!IsPullingInGear(engine_.itrate)) return false;
  return engine_.rpm1 >= kLimiter.from_rpm || (rise().Leads() ? rise() : full_throttle()).RanOut();
}

// The road speed carries over, so the engine speed drops on the way up and climbs on the way down.
// A shift up at the limiter pulls on in the next gear; a shift down there leaves it on the limiter.
void GearBox::Shift(int gear, bool coast) {
  const bool at_limiter = engine_.itrate == SoundState::kGearLimiter;
  const bool pulling = IsPullingInGear(engine_.itrate) || (at_limiter && gear > engine_.gear);
  const bool leaves_first = engine_.gear == 1;
  engine_.gear = gear;
  if (leaves_first) EndLaunch();

  if (engine_.irpm == RevMode::kLaunch) {
    ReturnToIdle();
  } else if (gear == 0 && engine_.itrate == SoundState::kGearIdle) {
    engine_.itrate = SoundState::kIdle;
  } else if (gear == 0 && engine_.itrate != SoundState::kGearCoast) {
    StopPulling();
    if (coast) StartCoast();
  } else if (gear > 0 && engine_.itrate == SoundState::kGearCoast) {
    coast_.GearChange();
    fades_.Begin(kFadeinNFSR, &coast_);
  } else if (pulling) {
    if (at_limiter) engine_.ivibrating = 0;
    StopPulling();
    engine_.itrate = GearRise(gear);
    rise().GearChange();
    changed_in_pull_ = true;
  }
}

void GearBox::StartRise() {
  log::Debug("Inside Gear{}SLI ______________________________________", std::min(engine_.gear, 4));
  if (ilaunchCengaged_ == Launch::kDropped) EndLaunch();
  StopPulling();
  coast_.Stop();
  sets_.current().Stop(role::kIdle | role::kRise | role::kFreeSpin | role::kFall |
                       role::kCoastDowns);
  rise().Play();
  engine_.itrate = GearRise(engine_.gear);
  engine_.irpm = RevMode::kRevving;
  changed_in_pull_ = false;
}

void GearBox::StartFullThrottle() {
  log::Debug("{}Entering FSI1_________________________________________",
             engine_.gear == 1 ? "" : fmt::format("Gear {} ", engine_.gear));
  rise().Stop();
  full_throttle().Play();
  fades_.Begin(kFadeoutIdling, sets_.current().idle());
  engine_.itrate = GearFullThrottle(engine_.gear);
  engine_.irpm = RevMode::kFullThrottle;
}

void GearBox::StartCoast() {
  // With no rise to fade out under it, a fade-in would be a hole.
  if (engine_.gear == 0 || engine_.itrate == SoundState::kGearLimiter) coast_.FullVolume();
  limiter_.Stop();
  coast_.Play();
  fades_.Begin(kFadeinNFSR, &coast_);
  pops_.BackfireAtFall(engine_.rpm1);
  coast_off_limiter_ = engine_.itrate == SoundState::kGearLimiter;
  coast_frames_ = 0;
  if (engine_.gear > 0) {
    fades_.Begin(kFadeoutNSLI, &rise());
    fades_.Begin(kFadeoutNFSI1, &full_throttle());
  }
  engine_.itrate = SoundState::kGearCoast;
}

void GearBox::StartLimiter() {
  log::Debug("INside RevLimited Gear1***************************************");
  StopPulling();
  coast_.Stop();
  engine_.itrate = SoundState::kGearLimiter;
  engine_.irevlimitercanstart = 0;
  engine_.ivibrating = 1;
  engine_.rpm1 = kLimiter.clamp_rpm;
  limiter_.Play();
}

void GearBox::ReturnToIdle() {
  engine_.itrate = engine_.gear == 0 ? SoundState::kIdle : SoundState::kGearIdle;
  engine_.irpm = RevMode::kIdle;
  engine_.rpm1 = engine_.rpmidling;
  sets_.current().Play(role::kIdle);
  fades_.Begin(kFadeinIdling, sets_.current().idle());
  fades_.Begin(kFadeoutNFSR, &coast_);
}

void GearBox::StopPulling() {
  for (GearRisePlayer* player : rises_) player->Stop();
  for (GearRisePlayer* player : full_throttles_) player->Stop();
  limiter_.Stop();
}

void GearBox::StepLaunch() {
  if (ilaunchCengaged_ == Launch::kRequested && engine_.gear == 1 &&
      engine_.itrate == SoundState::kGearIdle) {
    launch_rise_.Play();
    launch_hold_.Play();
    sets_.current().Stop(role::kIdle);
    StartRoutine("LaunchRevRise", LaunchRevRise());
    engine_.irpm = RevMode::kLaunch;
    ilaunchCengaged_ = Launch::kHolding;
  }
  if (ilaunchCengaged_ == Launch::kHolding && clutchpos_ > kClutchBite) {
    log::Debug("Inside Clutch Release");
    StopRoutine("LaunchRevRise");
    StartRoutine("LaunchRevDrop", LaunchRevDrop());
    launch_reduce_.Play();
    launch_hold_.Stop();
    ilaunchCengaged_ = Launch::kDropping;
  }
  // With no throttle to pull away on, the engine would stand silent at the speed of the drop.
  if (ilaunchCengaged_ == Launch::kDropped && !throttle_.AboveSpeed()) {
    EndLaunch();
    ReturnToIdle();
  }
}

void GearBox::EndLaunch() {
  StopRoutine("LaunchRevRise");
  StopRoutine("LaunchRevDrop");
  launch_rise_.Stop();
  launch_hold_.Stop();
  ilaunchCengaged_ = Launch::kOff;
}

Routine GearBox::StartFSRG1() {
  co_await NextFrame{};
  log::Debug("INside FSRG1");
  if (IsPullingInGear(engine_.itrate) || engine_.itrate == SoundState::kGearLimiter) StartCoast();
}

Routine GearBox::LaunchRevRise() {
  co_await Seconds{0.1};
  while (engine_.rpm1 < kLaunchRpm) {
    co_await Seconds{0.01};
    engine_.rpm1 += kLaunchStepRpm;
  }
}

Routine GearBox::LaunchRevDrop() {
  co_await Seconds{0.01};
  log::Debug("Launch Drop1 rpm1=\n{}", engine_.rpm1);
  while (engine_.rpm1 > kLaunchDropRpm) {
    log::Debug("Launch Drop rpm1=\n{}", engine_.rpm1);
    co_await Seconds{0.01};
    engine_.rpm1 -= kLaunchStepRpm;
  }
  ilaunchCengaged_ = Launch::kDropped;
}

}  // namespace motorhum
