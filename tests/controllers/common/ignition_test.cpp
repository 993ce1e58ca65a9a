// The key, the start button and the space key, in every kind of controller.
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "support/drive.h"

namespace motorhum {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

struct Engine {
  std::string_view tag;
  std::string_view shut_down;
};

// A sport bike, the drag bike, a car, the partial car, a small bike and the split pair.
constexpr Engine kEngines[] = {{"ZX10", "AudioShutting"},
                               {"Drag", "AudioShuttingDrag1"},
                               {"Mustang", "AudioShuttingMustang"},
                               {"HuracanPartial", "AudioShuttingS1000RRAkra"},
                               {"Ninja250", "AudioShuttingNinja250"},
                               {"ZX10Split", "AudioShutting"}};

std::string SceneOf(const Engine& engine) { return "MotorhumScene-" + std::string(engine.tag); }

void PressSpace(Drive& drive) {
  for (const bool down : {true, false}) {
    drive.world().input().PostKey(Key::kSpace, down);
    drive.Step();
  }
}

TEST(Ignition, AnEngineLeftRunningShutsDownAudiblyOnTheNextVisit) {
  for (const Engine& engine : kEngines) {
    Drive drive(SceneOf(engine));
    drive.StartEngine();
    drive.Tap("back");
    drive.Step();
    ASSERT_EQ(drive.world().scenes().current(), "MainMenu 1") << engine.tag;
    EXPECT_THAT(drive.Sounding(), IsEmpty()) << engine.tag;

    drive.Open(SceneOf(engine));
    EXPECT_TRUE(drive.IsSounding(engine.shut_down)) << engine.tag;
    EXPECT_EQ(drive.engine().itrate, SoundState::kOff) << engine.tag;
    drive.Wait(3);
    EXPECT_THAT(drive.Sounding(), Not(Contains(testing::HasSubstr("Idling")))) << engine.tag;
  }
}

TEST(Ignition, TheSpaceKeyStartsOnlyWhileTheKeyIsOn) {
  for (const Engine& engine : kEngines) {
    Drive drive(SceneOf(engine));
    drive.StartEngine();
    drive.Tap("key");  // off, and with it the engine
    drive.Wait(4);
    PressSpace(drive);
    drive.Wait(3);
    EXPECT_EQ(drive.engine().itrate, SoundState::kOff) << engine.tag;
    EXPECT_THAT(drive.Sounding(), IsEmpty()) << engine.tag;

    drive.Tap("key");
    drive.Wait(4);
    PressSpace(drive);
    EXPECT_TRUE(drive.WaitUntil([&] { return drive.engine().istart == RunPhase::kRunning; }, 3))
        << engine.tag;
  }
}

// A stop that the button asks for in the frame of a space start comes too late: the start runs
// first and takes the request's place.
TEST(Ignition, TheStartStepRunsBeforeTheStopStep) {
  Drive drive("MotorhumScene-ZX10");
  drive.StartEngine();
  drive.Press("start");
  drive.Wait(1);
  drive.Press("start");  // starts again, and runs no throttle for half a second
  drive.Step();
  ASSERT_EQ(drive.engine().istart, RunPhase::kStopped);
  drive.Replay::Press("start");
  drive.world().input().PostKey(Key::kSpace, true);
  drive.Step();
  EXPECT_EQ(drive.engine().istartfromtouch, StartRequest::kRunning);
  EXPECT_TRUE(drive.WaitFor(SoundState::kIdle, 1));
  EXPECT_TRUE(drive.WaitUntil([&] { return drive.engine().istart == RunPhase::kRunning; }, 1));
}

}  // namespace
}  // namespace motorhum
