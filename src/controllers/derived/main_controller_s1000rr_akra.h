// A Huracan that only idles: key, sweep, start, settle and stop, with a throttle that moves
// nothing.
#pragma once

#include "controllers/common/engine_controller.h"
#include "controllers/common/idle_settle.h"

namespace motorhum {

class MainControllerS1000RRAkra : public EngineController {
 public:
  MainControllerS1000RRAkra(Object& object, RunState& run, ControllerLinks links);

  // Locked from a start until the engine idles.
  void StartStopFromTouch() override;

  // The mode decides which idle the next start ends in. One that plays already stays.
  void CrackleOnOff() { PopCrackleEnable(); }
  void ExhaustNormalModeOn() { pops_.SetEnabled(false); }
  void ExhaustSportModeOn() { pops_.SetEnabled(true); }

  void Update() override;

 private:
  void StartEngine() override;
  void StopEngine() override;
  void BeginIdle() override;
  void DrawSweep(int rpm) override;
  IdlePlayer* idle() const override { return pops_.enabled() ? &sport_idle_ : set().idle(); }

  IdlePlayer& sport_idle_;
  IdleSettle& settle_;
};

}  // namespace motorhum
