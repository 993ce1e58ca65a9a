// The Corvette's controller. Its two sound sets are the car from outside and from the driver's
// seat, and the view goes with them; the screen's tachometer stays in both. Beside the arc it
// drives the digits of the car's own console.
#pragma once

#include "controllers/cars/car_machine.h"
#include "core/singleton.h"

namespace motorhum {

struct CorvetteViews {
  Object* CorvetteMainCameraView = nullptr;
  Object* CorvettConsoleCameraView = nullptr;
};

class AudioEngineCorvette : public CarMachine, public Singleton<AudioEngineCorvette> {
 public:
  AudioEngineCorvette(Object& object, RunState& run, ControllerLinks links, CorvetteViews views);

  void ExhaustStockModeOn() { SwitchTo(kExterior); }
  void ExhaustStockInteriorModeOn() { SwitchTo(kInterior); }
  void ExhaustAftermarket1ModeOn();

 private:
  enum Seat { kExterior, kInterior };
  static constexpr int kAftermarket1Exhaust = 2;  // the scene's third choice, after the two seats

  void ChooseFirstSet() override { ExhaustStockModeOn(); }
  void StartBlip() override;
  void DrawSweep(int rpm) override;
  void DrawSettle(int rpm) override;
  void DrawConsole() override;
  void SwitchTo(Seat seat);

  CorvetteViews views_;
};

}  // namespace motorhum
