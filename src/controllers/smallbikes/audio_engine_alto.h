// The Alto's controller: a small engine with one sound set and a car's rev counter.
#pragma once

#include "controllers/smallbikes/small_machine.h"

namespace motorhum {

class AudioEngineAlto : public SmallMachine {
 public:
  AudioEngineAlto(Object& object, RunState& run, ControllerLinks links);

 private:
  void ThrottleComesAlive() override;
  void DrawConsole() override;
  void DrawSweep(int rpm) override;
};

}  // namespace motorhum
