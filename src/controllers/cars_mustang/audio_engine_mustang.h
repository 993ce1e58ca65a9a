// The Mustang's controller: a GT500 with a choice of two exhausts, and a GT350 with a sound of its
// own.
#pragma once

#include <vector>

#include "controllers/cars/car_machine.h"
#include "core/singleton.h"

namespace motorhum {

// What shows with each body alone.
struct MustangBodies {
  std::vector<Object*> GT500;
  std::vector<Object*> GT350;
};

class AudioEngineMustang : public CarMachine, public Singleton<AudioEngineMustang> {
 public:
  AudioEngineMustang(Object& object, RunState& run, ControllerLinks links, MustangBodies bodies);

  void ExhaustRoushModeOn();
  void ExhaustBorla1ModeOn();

  // These do nothing while the engine runs.
  void GT500Activate();
  void GT350Activate();
  void ExhaustGT350ModeOn();
  void ExhaustGT350SoundModeOff();

 private:
  enum Exhaust { kRoush, kBorla1, kGT350 };

  void ChooseFirstSet() override { ExhaustRoushModeOn(); }
  void StartEngine() override;
  void SwitchTo(Exhaust exhaust);
  void ShowBody(bool gt350) const;

  MustangBodies bodies_;
};

}  // namespace motorhum
