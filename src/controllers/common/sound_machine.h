// The moves of an engine in neutral, and the conditions for them. The engine speed is never
// computed: a move only decides which player leads. The machines for sport bikes, cars and small
// engines each put these in their own order and add what is theirs.
#pragma once

#include "controllers/common/engine_controller.h"

namespace motorhum {

struct NeutralRules {
  int rise_cap;  // the highest speed from which a rise starts
  Push stab = {};
  int blip_cap = 0;       // and a blip
  int idle_margin = 200;  // a fall ends this close to the idle speed
  // Whether a release taken just before the limiter still ends it; else a throttle opened again
  // in the meantime keeps it.
  bool limiter_falls = false;
  double idle_fade_in_tick = kFadeTick;
};

class SoundMachine : public EngineController {
 protected:
  // No release is taken at or below this speed; it waits until the engine is past it.
  static constexpr int kReleaseFloor = 2000;

  SoundMachine(Object& object, RunState& run, const ControllerProfile& profile, NeutralRules rules,
               ControllerLinks links);

  bool ThrottleOpens() const;
  bool PushedHard() const;
  bool Stabbed() const;
  bool ReachedLimit() const;
  bool BlipReleased() const;
  bool RiseReleased() const;
  bool NearIdle() const;

  virtual void StartRise();
  virtual void StartFreeSpin();
  virtual void StartBlip();
  virtual void StartLimiter();
  virtual void ReleaseBlip();
  // The fall begins in the next frame, if the engine is still rising then, or, where the rules
  // say so, at the limiter.
  void ReleaseRise();
  virtual void StartFall();
  virtual void ReturnToIdle();

  // Steps of those moves in which machines differ.
  virtual Roles LimiterRole() const { return role::kLimiter; }
  virtual void EnterBand(const ReleaseBand& band);
  virtual void BandBackfire(const ReleaseBand& band) { pops_.Backfire(band.crackle); }
  virtual void FadeOutIdle();
  virtual void FadeInIdle();

  void StopLimiter();

 private:
  // A clip that has run out can no longer carry the engine to the speed that ends its state.
  bool LeaderRanOut() const;
  bool LayerIsPending(int target) const;
  void FadeOutRises(double delay = 0);
  Routine StartFSR();
  Routine EnableBlip();

  NeutralRules rules_;
  double blip_began_ = 0;  // on the audio clock
  // The limiter took over from a clip that ran out below its speed.
  bool limiter_after_run_out_ = false;
};

}  // namespace motorhum
