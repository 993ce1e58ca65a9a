// Gear mode: five gears with clips of their own, which also tell the road speed, and launch
// control. The same players serve every sound set.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "controllers/common/fades.h"
#include "controllers/common/links.h"
#include "controllers/common/locations.h"
#include "controllers/common/pops.h"
#include "controllers/common/set_switcher.h"
#include "controllers/common/throttle.h"

namespace motorhum {

class EventPlayer;
class GearFallPlayer;
class GearRisePlayer;
class LimiterPlayer;

struct GearProfile {
  std::array<std::string_view, kTopGear> rises;
  std::array<std::string_view, kTopGear> full_throttles;
  std::string_view coast;
  std::string_view limiter;
  std::string_view launch_rise;
  std::string_view launch_hold;
  std::string_view launch_reduce;
  std::string_view speed_label = "Speed ";
  std::string_view gear_label = "Gear ";
};

enum class Launch { kOff = 0, kRequested = 1, kHolding = 2, kDropping = 30, kDropped = 3 };

class GearBox : public Behaviour {
 public:
  // The pieces of the controller that it works with.
  struct Engine {
    EngineState& state;
    const Throttle& throttle;
    const SetSwitcher& sets;
    Fades& fades;
    Pops& pops;
    Locations& locations;
  };

  GearBox(Object& object, const GearProfile& profile, Engine engine, RunState& run,
          const ControllerLinks& links);

  // Neutral is left only from idle.
  void GearUp();
  // A shift down to neutral under load coasts, unless the controller takes the engine on at once.
  void GearDown(bool coast = true);
  // The request waits for the engine to idle in first gear. A launch under way begins again.
  void LaunchControlEngage();
  void SliderClutch(float position) { clutchpos_ = position; }

  Launch launch() const { return ilaunchCengaged_; }
  // In a pull or on the gear limiter.
  bool OnLoad() const;

  // A frame of a running engine, after the steps of neutral.
  void Step();
  void ShowReadouts();
  // A rise or a blip can take over from a coast that has been shifted down to neutral.
  void EndCoast();
  void ShutDown();

 private:
  bool ThrottleOpens() const;
  bool BackToTheLimiter() const;
  bool PushedHard() const;
  bool Released() const;
  bool CoastedToIdle() const;
  bool ReachedLimit() const;

  void Shift(int gear, bool coast = true);
  void StartRise();
  void StartFullThrottle();
  void StartCoast();
  void StartLimiter();
  void ReturnToIdle();
  void StopPulling();

  void StepLaunch();
  void EndLaunch();
  Routine StartFSRG1();
  Routine LaunchRevRise();
  Routine LaunchRevDrop();

  GearRisePlayer& rise() const { return *rises_[engine_.gear - 1]; }
  GearRisePlayer& full_throttle() const { return *full_throttles_[engine_.gear - 1]; }

  const GearProfile& profile_;
  EngineState& engine_;
  const Throttle& throttle_;
  const SetSwitcher& sets_;
  Fades& fades_;
  Pops& pops_;

  std::array<GearRisePlayer*, kTopGear> rises_{};
  std::array<GearRisePlayer*, kTopGear> full_throttles_{};
  GearFallPlayer& coast_;
  LimiterPlayer& limiter_;
  EventPlayer& launch_rise_;
  EventPlayer& launch_hold_;
  EventPlayer& launch_reduce_;

  Text* speed_text_;
  Text* gear_text_;
  Launch ilaunchCengaged_ = Launch::kOff;
  float clutchpos_ = 0;
  // The highest that the throttle has stood at in the present pull, and for how many frames it
  // has stood well below that.
  float pull_top_ = 0;
  int rolled_back_frames_ = 0;
  // The present pull was taken on through a change of gear.
  bool changed_in_pull_ = false;
  bool coast_off_limiter_ = false;  // the coast began on the gear limiter
  int coast_frames_ = 0;
};

}  // namespace motorhum
