// What the five cars of the R35's line add to the cars' machine: a choice of three exhausts and, in
// all but the R35, an idle that fades in under the starter.
#pragma once

#include "controllers/cars/car_machine.h"

namespace motorhum {

class R35LineMachine : public CarMachine {
 public:
  // While the engine revs all three refuse, but only the aftermarket switch says so.
  void ExhaustStockModeOn();
  void ExhaustAftermarket1ModeOn();
  void ExhaustStockTitaniumModeOn();

 protected:
  enum Exhaust { kStock, kAftermarket, kTitanium };

  using CarMachine::CarMachine;

  void ChooseFirstSet() override { ExhaustStockModeOn(); }
  IdlePlayer& IdleOf(Exhaust exhaust) const { return *sets_.all()[exhaust].idle(); }

 private:
  bool SwitchTo(Exhaust exhaust, std::string_view log_line);
};

class SoftIdleMachine : public R35LineMachine {
 protected:
  using R35LineMachine::R35LineMachine;

  double TakeStarterTime() override;
  int IdleVolumeAfterStarter() const override { return sets_.index() == kTitanium ? 1 : 0; }
  void BeginIdle() override;
  void StartRise() override;
  void StartBlip() override;
  void FadeInIdle() override;

  void RaiseIdle();

  std::string_view fade_in_log_ = "Enter FadeoutSLR1***********************************2";

 private:
  double fadeinidlingdelaytime_ = 0;
};

}  // namespace motorhum
