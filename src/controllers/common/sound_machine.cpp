#include "controllers/common/sound_machine.h"

#include <utility>

#include "platform/base/log.h"
#include "platform/scene/world.h"

namespace motorhum {
namespace {

constexpr int kFreeSpinCap = 11999;
constexpr double kHalfAFadeSeconds = 0.09;
constexpr double kBlipRearmSeconds = 0.2;
// A layer that is due within this time counts as sounding.
constexpr float kLayerLeadSeconds = 0.02F;

}  // namespace

SoundMachine::SoundMachine(Object& object, RunState& run, const ControllerProfile& profile,
                           NeutralRules rules, ControllerLinks links)
    : EngineController(object, run, profile, std::move(links)), rules_(rules) {}

bool SoundMachine::ThrottleOpens() const {
  // A coast that was shifted down to neutral falls as freely as any fall.
  const bool at_rest = engine_.itrate == SoundState::kIdle || IsFalling(engine_.itrate) ||
                       engine_.itrate == SoundState::kGearCoast;
  // A slow push may bring the rise to the limiter, which lets go, before the slider reaches its
  // top; a throttle that then stands at its top still asks for the limiter.
  return at_rest && throttle_.AsksToRise() && engine_.rpm1 <= rules_.rise_cap;
}

bool SoundMachine::PushedHard() const {
  const std::optional<Push>& push = set().profile().free_spin;
  return engine_.itrate == SoundState::kRise && push && throttle_.Exceeds(*push) &&
         engine_.rpm1 <= kFreeSpinCap;
}

bool SoundMachine::Stabbed() const {
  return throttle_.Exceeds(rules_.stab) && throttle_.AboveSpeed() &&
         engine_.rpm1 <= rules_.blip_cap && engine_.iblipcanstart == 1;
}

bool SoundMachine::ReachedLimit() const {
  const bool climbing = IsRising(engine_.itrate) || engine_.itrate == SoundState::kBlip;
  // This outlasts a blip's release by a moment, in which the next clip may still swing up.
  const bool armed_by_blip = engine_.iblipcanstart == 0 && engine_.irevlimitercanstart == 1;
  if (engine_.rpm1 >= set().profile().limiter.from_rpm) return climbing || armed_by_blip;
  return climbing && LeaderRanOut();
}

bool SoundMachine::BlipReleased() const {
  const bool at_limiter = engine_.itrate == SoundState::kLimiter;
  const bool held = engine_.itrate == SoundState::kBlip || at_limiter;
  // Where a clip ran out below the limiter, the speed tells nothing of the target, and only a
  // throttle that moves down lets the limiter go.
  const bool eases = at_limiter && limiter_after_run_out_ ? engine_.trate < 0 : throttle_.Eases();
  return held && eases && engine_.rpm1 > kReleaseFloor;
}

bool SoundMachine::RiseReleased() const {
  return IsRising(engine_.itrate) && throttle_.Drops() && engine_.rpm1 > kReleaseFloor;
}

bool SoundMachine::NearIdle() const {
  return IsFalling(engine_.itrate) &&
         (engine_.rpm1 <= engine_.rpmidling + rules_.idle_margin || LeaderRanOut());
}

void SoundMachine::StartRise() {
  set().Play(role::kRise);
  set().Stop(set().profile().rise_stops);
  FadeOutIdle();
  engine_.itrate = SoundState::kRise;
  engine_.irpm = RevMode::kRevving;
}

void SoundMachine::StartFreeSpin() {
  set().Play(role::kFreeSpin);
  set().Stop(set().profile().free_spin_stops);
  FadeOutIdle();
  engine_.itrate = SoundState::kFreeSpin;
  engine_.irpm = RevMode::kFullThrottle;
}

void SoundMachine::StartBlip() {
  blip_began_ = world().audio().clock();
  engine_.iblipcanstart = 0;
  engine_.irevlimitercanstart = 1;
  StopLimiter();
  set().Play(role::kBlipClock | set().profile().blip_layers);
  Roles stops = set().profile().blip_stops;
  if (const float gap = set().BlipGap(engine_.rpm1); gap > 0) {
    // At some speeds every layer ahead starts late, and the rise has to bridge the gap.
    stops = stops.Without(role::kRise | role::kFreeSpin);
    FadeOutRises(gap - kHalfAFadeSeconds);
  }
  set().Stop(stops);
  engine_.itrate = SoundState::kBlip;
  // Or the idle player would go on holding the speed against the blip clock.
  if (engine_.irpm == RevMode::kIdle) engine_.irpm = RevMode::kRevving;
}

void SoundMachine::StartLimiter() {
  limiter_after_run_out_ = engine_.rpm1 < set().profile().limiter.from_rpm;
  engine_.itrate = SoundState::kLimiter;
  engine_.irevlimitercanstart = 0;
  engine_.ivibrating = set().profile().limiter.flickers ? 1 : 0;
  engine_.rpm1 = set().profile().limiter.clamp_rpm;
  set().Play(LimiterRole());
  set().Stop(set().profile().limiter_stops);
}

void SoundMachine::StopLimiter() {
  if (engine_.itrate != SoundState::kLimiter) return;
  engine_.ivibrating = 0;
  set().Stop(role::kLimiter | role::kCrackleLimiter);
}

void SoundMachine::ReleaseBlip() {
  StopLimiter();
  set().Stop(role::kBlipClock);
  engine_.itrate = SoundState::kBlipReleased;
  for (const ReleaseBand& band : set().profile().bands) {
    if (band.Holds(engine_.rpm1)) EnterBand(band);
  }
  if (engine_.itrate == SoundState::kBlipReleased) EnterBand({.state = SoundState::kTopFall});
  StartRoutine("EnableBlip", EnableBlip());
}

void SoundMachine::EnterBand(const ReleaseBand& band) {
  const bool has_player = set().Player(role::Leading(band.state)) != nullptr;
  engine_.itrate = has_player ? band.state : SoundState::kTopFall;
  if (IsCoastDown(engine_.itrate)) engine_.rpmblipconst = engine_.rpm1;
  set().Play(role::Leading(engine_.itrate));
  set().Stop(band.stops);
  if (band.stops_if_early != 0 && LayerIsPending(band.stops_if_early)) {
    set().Stop(role::Blip(band.stops_if_early));
  }
  if (!band.log.entered.empty()) log::Debug("{}", band.log.entered);
  if (!band.log.crackled.empty() && pops_.enabled()) log::Debug("{}", band.log.crackled);
  BandBackfire(band);
}

void SoundMachine::ReleaseRise() { StartRoutine("StartFSR", StartFSR()); }

void SoundMachine::StartFall() {
  TrackingPlayer& fall = *set().Tracking(role::kFall);
  // A rise fades out under the fall, but the limiter and the second free-spin rise are cut.
  if (engine_.itrate == SoundState::kLimiter || engine_.itrate == SoundState::kSecondFreeSpin) {
    fall.FullVolume();
  }
  StopLimiter();
  fall.Play();
  fades_.Begin(kFadeinNFSR, &fall);
  FadeOutRises();
  engine_.itrate = SoundState::kFall;
}

void SoundMachine::FadeOutRises(double delay) {
  fades_.Begin(kFadeoutNSLI, set().Tracking(role::kRise), kFadeTick, delay);
  fades_.Begin(kFadeoutNFSI1, set().Tracking(role::kFreeSpin), kFadeTick, delay);
}

// Whichever clip led plays on under the idle as it fades in.
void SoundMachine::ReturnToIdle() {
  engine_.itrate = SoundState::kIdle;
  engine_.irpm = RevMode::kIdle;
  engine_.rpm1 = engine_.rpmidling;
  FadeInIdle();
}

void SoundMachine::FadeOutIdle() { fades_.Begin(kFadeoutIdling, idle()); }

void SoundMachine::FadeInIdle() {
  idle()->Play();
  fades_.Begin(kFadeinIdling, CurrentIdle(), rules_.idle_fade_in_tick);
}

bool SoundMachine::LeaderRanOut() const {
  const TrackingPlayer* leader = set().Tracking(role::Leading(engine_.itrate));
  return !leader || leader->RanOut();
}

// Every vehicle goes by the delays that the ZX10's stock layers last kept.
bool SoundMachine::LayerIsPending(int target) const {
  const float delay = run_.BlipDelay(target == 4000 ? "AudioNBLIP4000" : "AudioNBLIP5000");
  return world().audio().clock() - blip_began_ < delay - kLayerLeadSeconds;
}

Routine SoundMachine::StartFSR() {
  co_await NextFrame{};
  // A released blip has always given way to its band within its own frame, so it is not met here.
  const bool at_limiter = engine_.itrate == SoundState::kLimiter;
  if (IsRising(engine_.itrate) || (at_limiter && rules_.limiter_falls)) StartFall();
}

Routine SoundMachine::EnableBlip() {
  co_await Seconds{kBlipRearmSeconds};
  engine_.iblipcanstart = 1;
}

}  // namespace motorhum
