// The CB400's controller: no gears, a cold engine that may need a few tries, and a row of lamps
// that keeps the highest speed reached.
#pragma once

#include "controllers/sportbikes/bike_machine.h"

namespace motorhum {

class AudioEngineI4 : public BikeMachine {
 public:
  // A cold start takes from one press up to, but not including, `imissedstarts`.
  AudioEngineI4(Object& object, RunState& run, ControllerLinks links, int imissedstarts = 1);

  // No choice warns when it is refused. The carbon silencer has the Akra1's sound.
  void ExhaustBMS() { ChooseWithClick(BikeExhaust::kStock); }
  void ExhaustBMSCarbon() { ChooseExhaust(BikeExhaust::kAkra1Carbon); }
  void ExhaustAkra1() override { ChooseWithClick(BikeExhaust::kAkra1Black); }

  void PopCrackleEnable() override;

 private:
  void KeyOn() override;
  void StartEngine() override;
  void StopEngine() override;
  void StepThrottle() override;
  void DrawConsole() override;
  void DrawSweep(int rpm) override;

  bool Catches();

  int imissedstarts_;
  int imissedstart_ = 0;  // the presses that this start takes
  int istarterpushed_ = 0;
};

}  // namespace motorhum
