// The machine of the sport bikes: blips, two sound sets, a bar console and, on most, a gear box.
#pragma once

#include <optional>
#include <string_view>

#include "controllers/common/bar_console.h"
#include "controllers/common/gear_box.h"
#include "controllers/common/sound_machine.h"

namespace motorhum {

enum class BikeExhaust { kStock, kAkra1Black, kAkra1Carbon };

// A warm engine catches sooner.
struct WarmUp {
  double seconds;  // on the clock, which starts when the scene is entered
  double starter_time;
  // Whether the clock, once the engine has first caught, runs on while it is stopped; else it
  // runs only with the engine.
  bool counts_across_stops = false;
};

struct BikeProfile {
  ControllerProfile controller;
  std::optional<WarmUp> warm_up = {};
  const GearProfile* gears = nullptr;
  BarConsole console = {};
  std::string_view idle_log = {};  // a developer log line, as the starter hands over
};

class BikeMachine : public SoundMachine {
 public:
  // The exhaust is changed only while the engine is off. The two Akra1 silencers share a sound set.
  void ExhaustStock();
  virtual void ExhaustAkra1();
  virtual void ExhaustAkra1Carbon();
  // Opens and closes the older screens' list of exhausts.
  void ExhaustMode();

  // These do nothing on a bike without gears.
  void GearUp();
  void GearDown();
  void LaunchControlEngage();
  void SliderClutch(float sliderpositionclutch);

  void Update() override;

 protected:
  BikeMachine(Object& object, RunState& run, const BikeProfile& profile, ControllerLinks links);

  void StartEngine() override;
  void StopEngine() override;
  void BeginIdle() override;
  void StartRise() override;
  void StartBlip() override;
  void StartFall() override;
  void ReturnToIdle() override;
  void DrawSweep(int rpm) override { console_.DrawSweep(rpm, links_.gauge); }

  void DrawPopDelay();
  virtual void SpringBack();
  virtual void StepThrottle();
  virtual void DrawConsole() { console_.Draw(engine_.rpm1, links_.gauge); }

  // False while the engine runs.
  bool ChooseExhaust(BikeExhaust choice);
  bool ChooseWithClick(BikeExhaust choice);

  BarConsole console_;
  double seconds_run_ = 0;  // by the warm-up's clock

 private:
  void StepNeutral();
  // A rise or a blip takes over from a coast that has been shifted down to neutral.
  void LeaveCoast();
  // The throttle also waits for the idle, since no clip can be entered at 0 rpm.
  bool IsRunning() const { return IsThrottleAlive() && !IsRoutineRunning("StartIdling"); }
  bool WarmsUp() const;

  std::optional<WarmUp> warm_up_;
  std::string_view idle_log_;
  bool has_run_ = false;  // since the scene was entered
  GearBox* gear_box_ = nullptr;
  bool exhaust_list_open_ = false;
};

}  // namespace motorhum
