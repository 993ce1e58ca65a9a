/*
 * Takes an engine from key to idle and back, and shows its speed on a banded console. A start
 * begins the settle, whose ticks write the gauge, and a timed routine that ends in BeginIdle. The
 * enabled flag of the pops serves as the exhaust mode, by which idle() picks between the set's own
 * idle and the sport one.
 */
#include "controllers/derived/main_controller_s1000rr_akra.h"

#include <utility>

#include "controllers/cars_mustang/mustang_line_profiles.h"
#include "controllers/common/bar_console.h"
#include "platform/scene/world.h"

namespace motorhum {
namespace {

constexpr ControllerProfile kProfile = [] {
  ControllerProfile partial = mustang_line::kHuracan.controller;
  partial.name = "MainControllerS1000RRAkra";
  partial.pops = {};  // with no revs there is nothing to set one off
  partial.quiet = true;
  return partial;
}();

constexpr BarConsole kConsole{.banded = true};

}  // namespace

MainControllerS1000RRAkra::MainControllerS1000RRAkra(Object& object, RunState& run,
                                                     ControllerLinks links)
    : EngineController(object, run, kProfile, std::move(links)),
      sport_idle_(AddSharedPlayer<IdlePlayer>(mustang_line::kHuracanSportIdle)),
      settle_(object.Add<IdleSettle>(mustang_line::kHuracan.settle, engine_, [this](int rpm) {
        // Every speed of the settle has a band of its own.
        links_.gauge.band_rpm = rpm;
        // The base constructor has taken over `links` by move, so the callback writes through the
        // member.
        links_.gauge.readout = rpm;
      })) {
  // The start and the stop alone set the engine speed; no player holds it.
  set().SetCurrent(false);
  sport_idle_.set_in_use(false);
}

void MainControllerS1000RRAkra::StartStopFromTouch() {
  // A press during the starter is dropped here, so it can't stop an engine that has yet to idle.
  if (!IsRoutineRunning("StartIdling")) EngineController::StartStopFromTouch();
}

void MainControllerS1000RRAkra::Update() {
  StepIgnition();
  throttle_.SpringBack(world().input(), IsThrottleAlive());
  if (!IsThrottleAlive()) return;
  kConsole.Draw(engine_.rpm1, links_.gauge);
}

void MainControllerS1000RRAkra::StartEngine() {
  EngineController::StartEngine();
  // Both volumes are opened, as the mode can still change before the idle comes in.
  engine_.idlingvol = 1;
  engine_.idlingvolsport = 1;
  settle_.Begin();
  StartIdlingAfter(set().profile().starter_time);
}

void MainControllerS1000RRAkra::StopEngine() {
  EngineController::StopEngine();
  settle_.End();
  // The mode may have changed since the start, so the sport idle is silenced whatever idle() would
  // pick now.
  sport_idle_.Silence();
}

void MainControllerS1000RRAkra::BeginIdle() {
  engine_.itrate = SoundState::kIdle;
  EngineController::BeginIdle();
}

void MainControllerS1000RRAkra::DrawSweep(int rpm) { kConsole.DrawSweep(rpm, links_.gauge); }

}  // namespace motorhum
