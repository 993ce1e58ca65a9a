// The throttle springs back when the finger leaves it, whatever the engine is doing then.
#include <string>
#include <string_view>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui.h"
#include "support/drive.h"
#include "support/vehicle_scenes.h"

namespace motorhum {
namespace {

struct EachVehicle : testing::TestWithParam<std::string> {
  EachVehicle() : drive("MotorhumScene-" + GetParam()) {}

  float Throttle() { return dynamic_cast<Slider&>(*drive.world().ui().Find("throttle")).value(); }

  // Turns the key and presses start, but does not wait for the engine to catch.
  void TurnKeyAndStart() {
    drive.Tap("key");
    // A cold CB400 takes up to three tries.
    for (int tries = 0; tries < 3 && engine.istartfromtouch != StartRequest::kRunning; ++tries) {
      drive.Tap("start");
    }
    ASSERT_EQ(engine.istartfromtouch, StartRequest::kRunning);
  }

  // From the moment the throttle comes alive, the engine keeps to its idle.
  void ExpectNoRevsOnceAlive() {
    ASSERT_TRUE(drive.WaitUntil([&] { return engine.istart == RunPhase::kRunning; }, 10));
    const bool revs = drive.WaitUntil(
        [&] {
          return engine.itrate == SoundState::kBlip || engine.itrate == SoundState::kLimiter ||
                 IsRising(engine.itrate);
        },
        2);
    EXPECT_FALSE(revs) << "in state " << Code(engine.itrate) << " at " << drive.time();
  }

  Drive drive;
  const EngineState& engine = drive.engine();
};

TEST_P(EachVehicle, AThrottleLetGoDuringTheStarterIsShutWhenTheEngineCatches) {
  ASSERT_NO_FATAL_FAILURE(TurnKeyAndStart());
  drive.Slide("throttle", 62);
  ASSERT_NE(engine.istart, RunPhase::kRunning) << "the starter is still turning";
  drive.Lift();
  EXPECT_EQ(Throttle(), 0);
  ExpectNoRevsOnceAlive();
}

TEST_P(EachVehicle, AThrottleLetGoAfterTheKeyIsTurnedOffIsShutAtTheNextStart) {
  drive.StartEngine();
  drive.Slide("throttle", 62);
  drive.Wait(0.5);
  drive.Tap("key");
  ASSERT_NE(engine.istart, RunPhase::kRunning);
  drive.Lift();
  EXPECT_EQ(Throttle(), 0);
  drive.Wait(3);
  ASSERT_NO_FATAL_FAILURE(TurnKeyAndStart());
  ExpectNoRevsOnceAlive();
}

struct BikeInGear : EachVehicle {
  void PressSpace() {
    drive.world().input().PostKey(Key::kSpace, true);
    drive.Step();
    drive.world().input().PostKey(Key::kSpace, false);
    drive.Step();
  }
};

// The space key stops the engine with no finger on the screen, and takes the bike out of gear.
TEST_P(BikeInGear, AThrottleLeftOpenInGearStaysOpenUntilTheEngineStops) {
  drive.StartEngine();
  drive.Tap("gear-up");
  drive.Slide("throttle", 100);
  drive.Lift();
  drive.Wait(0.5);
  EXPECT_EQ(Throttle(), 100);
  ASSERT_TRUE(IsPullingInGear(engine.itrate));
  PressSpace();
  ASSERT_NE(engine.istart, RunPhase::kRunning);
  ASSERT_EQ(engine.gear, 0);
  EXPECT_EQ(Throttle(), 0);
  drive.Wait(3);
  PressSpace();
  ExpectNoRevsOnceAlive();
}

class EachScene : public testing::TestWithParam<std::string> {};

// Two fingers often meet in one frame on a touch screen, and in a script: the lift of a tap, and
// one that lands on the throttle. The throttle is held after the lift, so it stays where the
// finger put it, whichever came first and whatever the tap worked.
TEST_P(EachScene, AThrottleTakenInTheFrameOfATapsLiftHoldsItsValue) {
  constexpr double kTogether = 3;
  for (const bool starts : {false, true}) {
    for (const bool tap_first : {true, false}) {
      Drive drive(GetParam());
      if (drive.app().run().probe == nullptr) GTEST_SKIP() << "the scene has no engine";
      // A view, or the start with the throttle wide open. The drag bike has no view of its exhaust,
      // and the split ZX-10R no rev counter to look at.
      const std::string_view view = drive.Shows("exhaust-view") ? "exhaust-view" : "rev-counter";
      const std::string_view control = starts ? "start" : view;
      SCOPED_TRACE(
          fmt::format("a tap of {} {} the slide", control, tap_first ? "before" : "after"));
      const std::string tap = fmt::format("{} tap {}\n", kTogether, control);
      const std::string slide =
          fmt::format("{} slide throttle {}\n", kTogether, drive.ThrottleTop());
      drive.Play("0.5 tap key\n" + (tap_first ? tap + slide : slide + tap) + "5 end");
      // A finger posted after a tap waits for the tap's lift, a frame later.
      for (const TraceRow& row : drive.trace()) {
        if (row.time < kTogether + kFrameSeconds + kTimeTolerance) continue;
        EXPECT_EQ(row.engine->throttle, drive.ThrottleTop()) << "at " << row.time << " s";
        if (row.engine->throttle != drive.ThrottleTop()) break;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, EachScene, testing::ValuesIn(VehicleScenes()), TagOf);

const auto kParamName = [](const testing::TestParamInfo<std::string>& each) { return each.param; };

// The split ZX10's throttle springs back in every gear.
INSTANTIATE_TEST_SUITE_P(Bikes, BikeInGear,
                         testing::Values("ZX10", "ZX25", "H2", "STriple", "Drag"), kParamName);

INSTANTIATE_TEST_SUITE_P(Vehicles, EachVehicle,
                         testing::Values("ZX10", "ZX25", "H2", "STriple", "CB400", "Ninja250",
                                         "Jawa", "Vespa", "Alto", "Mustang", "GTRR34", "GTRR35",
                                         "CorvetteZR1", "S1000RR", "Aventador", "Supra", "Hellcat",
                                         "Ferrari488", "Drag", "ZX10Split", "HuracanPartial"),
                         kParamName);

}  // namespace
}  // namespace motorhum
