// The flare and settling of the rev counter while the starter clip plays. It moves the gauge only,
// never the engine speed.
#pragma once

#include <functional>
#include <span>

#include "core/engine_state.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/world.h"

namespace motorhum {

struct SettleProfile {
  double delay;
  double tick;
  std::span<const int> rpm;  // what it shows, an entry a tick
};

class IdleSettle : public Behaviour {
 public:
  IdleSettle(Object& object, SettleProfile profile, EngineState& engine,
             std::function<void(int rpm)> draw)
      : Behaviour(object), profile_(profile), engine_(engine), draw_(std::move(draw)) {}

  // Takes over from a settle that still runs.
  void Begin() {
    End();
    StartRoutine("RPMIdleSettle", RPMIdleSettle());
  }
  void End() { StopRoutine("RPMIdleSettle"); }
  bool running() const { return IsRoutineRunning("RPMIdleSettle"); }

 private:
  Routine RPMIdleSettle() {
    // By the clock: ticks that each ran on to a whole frame would add a quarter to its length.
    double due = world().audio().clock() + profile_.delay;
    for (const int rpm : profile_.rpm) {
      due += profile_.tick;
      co_await Seconds{due - world().audio().clock()};
      engine_.rpmi = rpm;
      draw_(rpm);
    }
  }

  SettleProfile profile_;
  EngineState& engine_;
  std::function<void(int)> draw_;
};

}  // namespace motorhum
