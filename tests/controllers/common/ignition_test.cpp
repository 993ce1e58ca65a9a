// The key, the start button and the space key, in every kind of controller.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "support/drive.h"
#include "support/sound_measures.h"

namespace motorhum {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

struct Engine {
  std::string_view tag;
  std::string_view shut_down;
};

// A sport bike, the sport bike that loads the menu behind its own scene, the drag bike, a car, the
// partial car, a small bike and the split pair.
constexpr Engine kEngines[] = {{"ZX10", "AudioShutting"},
                               {"STriple", "AudioShuttingSTriple"},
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
    ASSERT_TRUE(
        drive.WaitUntil([&] { return drive.world().scenes().current() == "MainMenu 1"; }, 1))
        << engine.tag;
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

// Until the throttle wakes, the space key finds the engine stopped, and starts it afresh: the idle
// follows the second start by the whole starter time, and the first start's wait is gone.
TEST(Ignition, ASecondSpaceStartWhileTheStarterTurnsBeginsTheStartAgain) {
  const auto idles = [](Drive& drive) {
    return std::ranges::any_of(drive.Sounding(), [](const std::string& player) {
      return player.find("Idling") != std::string::npos;
    });
  };
  for (const char* tag : {"ZX10", "Mustang", "HuracanPartial", "Ninja250"}) {
    SCOPED_TRACE(tag);
    Drive drive(std::string("MotorhumScene-") + tag);
    drive.StartEngine();
    drive.Press("start");
    drive.Wait(3);
    PressSpace(drive);
    const double first = drive.time();
    ASSERT_TRUE(drive.WaitUntil([&] { return idles(drive); }));
    const double starter = drive.time() - first;
    drive.Press("start");
    drive.Wait(3);

    PressSpace(drive);
    drive.Wait(0.3);
    ASSERT_EQ(drive.engine().istart, RunPhase::kStopped);
    PressSpace(drive);
    const double second = drive.time();
    ASSERT_TRUE(drive.WaitUntil([&] { return idles(drive); }));
    EXPECT_NEAR(drive.time() - second, starter, 0.02);
  }
}

// The split pair's input half runs from the start on, so only a stop asked for by the key can
// meet a space start in one frame: a start asked for, the key off, which makes it a stop, and the
// key on again, which the same frame completes.
TEST(Ignition, AStopThatTheKeyAsksForInTheFrameOfASpaceStartComesTooLate) {
  for (const char* tag : {"ZX10", "ZX10Split"}) {
    SCOPED_TRACE(tag);
    Drive drive(std::string("MotorhumScene-") + tag);
    drive.StartEngine();
    drive.Press("start");
    drive.Wait(1);
    ASSERT_EQ(drive.engine().istart, RunPhase::kStopped);
    drive.Replay::Press("start");
    drive.Replay::Press("key");
    drive.Replay::Press("key");
    drive.world().input().PostKey(Key::kSpace, true);
    drive.Step();
    EXPECT_EQ(drive.engine().istartfromtouch, StartRequest::kRunning);
    EXPECT_TRUE(drive.WaitFor(SoundState::kIdle, 1));
  }
}

// The lamp is lit from the key-on until the engine idles, and a key-off puts it out at any stage.
TEST(Ignition, TheStartLampGoesOutAtEveryKeyOff) {
  const struct {
    std::string_view when;
    bool start;
    double after;  // from the key-on, or from the start
  } cases[] = {{"before the start", false, 2}, {"while the starter turns", true, 0.1}};
  for (const Engine& engine : kEngines) {
    for (const auto& [when, start, after] : cases) {
      SCOPED_TRACE(testing::Message() << engine.tag << ", a key-off " << when);
      Drive drive(SceneOf(engine));
      const Object* lamp = drive.world().root().Find("start-lamp");
      ASSERT_NE(lamp, nullptr);
      drive.Tap("key");
      drive.Wait(2);
      ASSERT_TRUE(lamp->shown());
      if (start) drive.Tap("start");
      drive.Wait(after);
      ASSERT_EQ(drive.engine().istartfromtouch != StartRequest::kStopped, start);
      drive.Tap("key");
      EXPECT_FALSE(lamp->shown());
      drive.Wait(4);
      EXPECT_FALSE(lamp->shown());
    }
  }
}

// The frames after a long hitch catch up a quarter of a second of it; the routines' waits count
// the rest too, so the idle takes over where the starter clip ends.
TEST(Ignition, TheIdleFollowsTheStarterOnTimeThroughAHitch) {
  for (const auto& [scene, starter] :
       {std::pair{"MotorhumScene-ZX10", 0.65}, {"MotorhumScene-Ninja250", 3.1}}) {
    SCOPED_TRACE(scene);
    Drive drive(scene);
    drive.Tap("key");
    drive.Wait(3);
    drive.Tap("start");
    const double pressed = drive.time();
    drive.Wait(0.1);
    drive.Hitch(0.5);
    ASSERT_TRUE(drive.WaitUntil([&] {
      return std::ranges::any_of(drive.Sounding(), [](const std::string& player) {
        return player.find("Idling") != std::string::npos;
      });
    }));
    EXPECT_NEAR(drive.time() - pressed, starter, 0.05);
    drive.Wait(0.5);
    const std::vector<float> left = drive.LeftChannel();
    EXPECT_LT(measure::LongestSilence(measure::Between(left, pressed + 0.1, drive.time())).seconds,
              0.03);
  }
}

}  // namespace
}  // namespace motorhum
