// The run of the rev counter to the top of its scale and back, a second after the key is turned.
// It draws after the controller's own frame, so while it runs it is what one sees.
#pragma once

#include <functional>

#include "core/engine_state.h"
#include "platform/scene/behaviour.h"

namespace motorhum {

struct SweepProfile {
  int turn_rpm;  // it turns back once it has passed this
  double tick = 0.01;
  bool remembers = false;  // goes on from where the last visit's sweep ended, not from 1000
};

class DialSweep : public Behaviour {
 public:
  DialSweep(Object& object, SweepProfile profile, EngineState& engine,
            std::function<void(int rpm)> draw);

  // Takes over from a sweep that still runs.
  void Begin();

 private:
  Routine ConsoleStartup();
  void Step();

  SweepProfile profile_;
  EngineState& engine_;
  std::function<void(int)> draw_;
};

}  // namespace motorhum
