#include "controllers/smallbikes/small_machine.h"

#include <utility>

#include "platform/scene/world.h"

namespace motorhum {
namespace {

constexpr NeutralRules kRules{.rise_cap = 9999, .idle_margin = 20, .limiter_falls = true};
constexpr int kSecondFreeSpinCap = 10999;

}  // namespace

SmallMachine::SmallMachine(Object& object, RunState& run, const ControllerProfile& profile,
                           RangeTable<Crackle> crackles, ControllerLinks links)
    : SoundMachine(object, run, profile, kRules, std::move(links)), crackles_(crackles) {}

void SmallMachine::Update() {
  StepIgnition();
  throttle_.SpringBack(world().input(), IsThrottleAlive());
  if (!IsThrottleAlive()) return;
  throttle_.Measure();
  StepNeutral();
  DrawConsole();
  throttle_.Remember();
}

void SmallMachine::StepNeutral() {
  if (ThrottleOpens()) StartRise();
  if (PushedHard()) StartFreeSpin();
  if (PushedHarder()) StartSecondFreeSpin();
  if (ReachedLimit()) StartLimiter();
  if (RiseReleased() || LimiterReleased()) ReleaseRise();
  if (NearIdle()) ReturnToIdle();
}

bool SmallMachine::PushedHarder() const {
  const std::optional<Push>& push = set().profile().second_free_spin;
  return engine_.itrate == SoundState::kFreeSpin && push && throttle_.Exceeds(*push) &&
         throttle_.AboveSpeed() && engine_.rpm1 > kReleaseFloor &&
         engine_.rpm1 <= kSecondFreeSpinCap;
}

bool SmallMachine::LimiterReleased() const {
  return engine_.itrate == SoundState::kLimiter && engine_.throttlediff < 0;
}

void SmallMachine::StartEngine() {
  SoundMachine::StartEngine();
  engine_.itrate = SoundState::kIdle;
  engine_.idlingvol = 1;
  StartIdlingAfter(set().profile().starter_time);
}

// The throttle is alive before the starter clip has ended, and a rise takes over from it. The
// start lamp, which only the idle's start puts out, then stays lit until the key goes off.
void SmallMachine::StartRise() {
  StopRoutine("StartIdling");
  SoundMachine::StartRise();
  // The idle that the fall gives way to comes in from silence, as its fade-in begins there.
  engine_.idlingvol = 0;
}

void SmallMachine::StartSecondFreeSpin() {
  set().Play(role::kSecondFreeSpin);
  set().Stop(role::kFreeSpin);
  engine_.itrate = SoundState::kSecondFreeSpin;
}

// A borrowed clip can overshoot even a full throttle's target on its way in. What counts for the
// release is the limiter's own speed.
void SmallMachine::StartLimiter() {
  SoundMachine::StartLimiter();
  throttle_.Measure();
}

void SmallMachine::StartFall() {
  SoundMachine::StartFall();
  set().Stop(role::kSecondFreeSpin);
  pops_.Backfire(crackles_.At(engine_.rpm1).value_or(Crackle::kNone));
}

void SmallMachine::ReturnToIdle() {
  SoundMachine::ReturnToIdle();
  fades_.Begin(kFadeoutNFSR, set().Tracking(role::kFall));
}

}  // namespace motorhum
