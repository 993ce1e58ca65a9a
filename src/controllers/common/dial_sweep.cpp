#include "controllers/common/dial_sweep.h"

#include <utility>

#include "platform/scene/world.h"

namespace motorhum {
namespace {

constexpr double kDelaySeconds = 1;
constexpr int kStepRpm = 500;
constexpr int kEndRpm = 900;

}  // namespace

DialSweep::DialSweep(Object& object, SweepProfile profile, EngineState& engine,
                     std::function<void(int)> draw)
    : Behaviour(object), profile_(profile), engine_(engine), draw_(std::move(draw)) {
  // A sweep that the last visit cut short would keep a needle from following the engine.
  engine_.iconsolestartup = 0;
  if (!profile.remembers) engine_.rpmi = EngineState().rpmi;
}

void DialSweep::Begin() {
  engine_.iconsolestartup = 1;
  StopRoutine("ConsoleStartup");
  StartRoutine("ConsoleStartup", ConsoleStartup());
}

Routine DialSweep::ConsoleStartup() {
  // By the clock, so that a tick of a frame and a bit does not take two.
  double due = world().audio().clock() + kDelaySeconds;
  while (engine_.iconsolestartup != 0) {
    due += profile_.tick;
    co_await Seconds{due - world().audio().clock()};
    Step();
    draw_(engine_.rpmi);
  }
}

void DialSweep::Step() {
  if (engine_.rpmi > profile_.turn_rpm) engine_.iconsolestartup = -1;
  engine_.rpmi += engine_.iconsolestartup * kStepRpm;
  if (engine_.iconsolestartup == -1 && engine_.rpmi <= kEndRpm) {
    engine_.rpmi = 0;
    engine_.iconsolestartup = 0;
  }
}

}  // namespace motorhum
