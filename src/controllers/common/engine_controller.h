// What every vehicle's controller has: the handlers of the controls that all scenes share, the life
// of the engine from key to shut-down, and the shared pieces that the machines work with.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "controllers/common/dial_sweep.h"
#include "controllers/common/fades.h"
#include "controllers/common/ignition.h"
#include "controllers/common/links.h"
#include "controllers/common/locations.h"
#include "controllers/common/pops.h"
#include "controllers/common/rate_us_counter.h"
#include "controllers/common/set_switcher.h"
#include "controllers/common/throttle.h"
#include "core/run_state.h"
#include "platform/base/math.h"

namespace motorhum {

// The two places of the tachometer's panel, and what its scale gains in the second.
struct ConsolePlaces {
  Vec3 small;
  Vec3 large;
  Vec3 growth;
};

inline constexpr ConsolePlaces kBikeConsolePlaces{{1060, 130, 0}, {1650, 740, 0}, {15, 5, 0}};

struct ControllerProfile {
  std::string_view name;  // of the controller's class, and so of its state block
  ThrottleScale throttle;
  std::string_view key_on_clip;
  std::string_view shut_down_clip;
  std::span<const SoundSetProfile> sets;
  PopsProfile pops;
  SweepProfile sweep;
  ConsolePlaces console_places = kBikeConsolePlaces;
  double throttle_delay = 0.5;  // from a start until the throttle comes alive
  bool counts_revs = true;
  bool asks_frame_rate = true;
  bool quiet = false;  // its options neither click nor warn
};

class EngineController : public Behaviour, public EngineProbe {
 public:
  void KeyInFromTouch() { ignition_.TurnKey(); }
  virtual void StartStopFromTouch() { ignition_.PressStart(); }
  virtual void Start1StopButtonAppear() { ignition_.ReleaseStart(); }
  void Slidervalue(float sliderposition) { throttle_.Set(sliderposition); }

  void RoadAppear() { Visit(Location::kRoad); }
  void GarageAppear() { Visit(Location::kGarage); }
  void TunnelAppear() { Visit(Location::kTunnel); }

  // The switch of pops and crackles, or of sport mode.
  virtual void PopCrackleEnable() { pops_.SetEnabled(!pops_.enabled()); }
  void VibratorOnOff() { engine_.ivibrator = 1 - engine_.ivibrator; }
  void MoveRPMConsole1();

  const EngineState& engine() const override { return engine_; }
  int sound_set() const override { return sets_.index(); }
  float throttle_position() const override { return throttle_.position(); }
  const Gauge& gauge() const { return links_.gauge; }

 protected:
  // The players become children of `object`.
  EngineController(Object& object, RunState& run, const ControllerProfile& profile,
                   ControllerLinks links);

  // The head of every frame: the rate-us counter, then what the key and the button have asked for.
  void StepIgnition();

  virtual void KeyOn();
  void PlayKeyOnClip() { key_on_clip_.Play(); }
  // The starter, and the routine that brings the throttle alive. The idle is the machine's to
  // start.
  virtual void StartEngine();
  void WakeThrottleSoon();
  virtual void ThrottleComesAlive() { engine_.istart = RunPhase::kRunning; }
  // Leaves nothing running but crackles and the like, which end by themselves.
  virtual void StopEngine();
  virtual void DrawSweep(int rpm) = 0;

  // After `starter_time`, unless "StartIdling" is stopped first, calls BeginIdle.
  void StartIdlingAfter(double starter_time);
  virtual void BeginIdle();

  // A player that all sets share, with the reverb of the place.
  template <typename Player>
  Player& AddSharedPlayer(std::string_view name) {
    auto& player = AddPlayer<Player>(object(), name, engine_, run_);
    locations_.Place(player);
    return player;
  }

  const SoundSet& set() const { return sets_.current(); }
  // The loop that sounds, or would sound, at idle.
  virtual IdlePlayer* idle() const { return set().idle(); }
  // For a fade that goes on with whichever loop that comes to be.
  Fades::Target CurrentIdle() const {
    return [this]() -> FadingPlayer* { return idle(); };
  }
  bool IsStarted() const { return engine_.istartfromtouch == StartRequest::kRunning; }
  bool IsThrottleAlive() const { return engine_.istart == RunPhase::kRunning; }
  void PlayOptionClick() const;
  void ShowWarning() const;

  RunState& run_;
  EngineState& engine_;
  ControllerLinks links_;
  Ignition& ignition_;
  Throttle throttle_;
  Fades& fades_;
  SetSwitcher& sets_;
  Locations locations_;
  Pops pops_;

 private:
  void OnDestroy() override;
  void Visit(Location location);
  Routine Startistart1();
  Routine StartIdling(double starter_time);

  ControllerProfile profile_;
  DialSweep& sweep_;
  RateUsCounter rate_us_counter_;
  SamplePlayer& key_on_clip_;
  SamplePlayer& shut_down_clip_;
  bool console_is_large_ = false;
};

}  // namespace motorhum
