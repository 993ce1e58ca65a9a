// The R34's controller. Its exhaust switches make no click, and it is the one car that still has
// the last visit's exhaust when its scene is entered again.
#pragma once

#include <algorithm>
#include <utility>

#include "controllers/cars/car_machine.h"
#include "controllers/cars_mustang/mustang_line_profiles.h"
#include "core/singleton.h"

namespace motorhum {

class AudioEngineR34 : public CarMachine, public Singleton<AudioEngineR34> {
 public:
  AudioEngineR34(Object& object, RunState& run, ControllerLinks links)
      : CarMachine(object, run, mustang_line::kR34, std::move(links)) {}

  // The stock exhaust, under the name that it has in the Mustang.
  void ExhaustRoushModeOn() { SwitchTo(kStock); }
  void ExhaustBorla1ModeOn() { SwitchTo(kBorla1); }

 private:
  enum Exhaust { kStock, kBorla1 };

  void ChooseFirstSet() override { ChooseSet(std::max<int>(engine_.ExhaustMode, kStock)); }

  void SwitchTo(Exhaust exhaust) {
    if (!ChooseSet(exhaust)) ShowWarning();
  }
};

}  // namespace motorhum
