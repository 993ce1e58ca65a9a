/*
 * Runs coroutines on a behaviour and checks in which frames they start, resume and end. Ticker's
 * routines note frame numbers, or plain markers, in its frames list; the fixture steps the world,
 * and the tests compare the list. The ticker hangs below a parent, so that hiding the parent can
 * be seen to reach it.
 */
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>

#include "platform/scene/world.h"
#include "support/log_lines.h"

namespace motorhum {
namespace {

using testing::ElementsAre;

struct Ticker : Behaviour {
  using Behaviour::Behaviour;

  // Notes the frame of its start and of each tick.
  Routine Tick(double seconds, int times) {
    // Comes before the first wait, so it runs inside StartRoutine and notes the frame of the call.
    frames.push_back(world().time().frame);
    for (int i = 0; i < times; ++i) {
      co_await Seconds{seconds};
      frames.push_back(world().time().frame);
    }
  }

  Routine StopsItself() {
    co_await NextFrame{};
    // The stop does not cut off the code that is running: the 1 is still noted, but the wait after
    // it never ends, so the 2 is not.
    StopRoutine("self");
    frames.push_back(1);
    co_await NextFrame{};
    frames.push_back(2);
  }

  Routine StartsMany() {
    co_await NextFrame{};
    for (int i = 0; i < 100; ++i) StartRoutine("tick", Tick(0, 1));
  }

  Routine Throws() {
    co_await NextFrame{};
    throw std::runtime_error("broken");
  }

  std::vector<std::int64_t> frames;
};

struct Routines : testing::Test {
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step();
  }

  World world;
  Object& parent = world.AddObject("parent");
  Ticker& ticker = parent.AddChild("ticker").Add<Ticker>();
};

TEST_F(Routines, RunToTheirFirstWaitAtOnceAndResumeAtMostOnceAFrame) {
  const struct {
    double seconds;
    // Waits round up to whole frames: 0.02 s is 1.2 frames and takes 2. The float 0.05F is a hair
    // above 0.05, about 3.00000004 frames, and must still take 3, not 4.
    int frames;
  } waits[] = {{0, 1}, {0.001, 1}, {0.02, 2}, {0.05F, 3}, {0.5, 30}, {3.1F, 186}};
  for (const auto [seconds, frames] : waits) {
    const std::int64_t start = world.time().frame;
    ticker.frames.clear();
    ticker.StartRoutine("tick", ticker.Tick(seconds, 2));
    Frames(2 * frames + 5);
    EXPECT_THAT(ticker.frames, ElementsAre(start, start + frames, start + 2 * frames)) << seconds;
  }
}

TEST_F(Routines, ASecondStartIsASecondInstanceAndAStopEndsThemAll) {
  ticker.StartRoutine("tick", ticker.Tick(0, 9));
  ticker.StartRoutine("tick", ticker.Tick(0, 9));
  ticker.StartRoutine("other", ticker.Tick(0.04, 1));
  Frames(1);
  ticker.StopRoutine("tick");
  EXPECT_FALSE(ticker.IsRoutineRunning("tick"));
  Frames(5);
  // The three starts note 0 and the two "tick" instances note 1 before they are stopped. "other"
  // goes on: 0.04 s is 2.4 frames, hence 3.
  EXPECT_THAT(ticker.frames, ElementsAre(0, 0, 0, 1, 1, 3));
}

TEST_F(Routines, OneThatStopsItselfRunsOnToItsNextWait) {
  ticker.StartRoutine("self", ticker.StopsItself());
  Frames(3);
  EXPECT_THAT(ticker.frames, ElementsAre(1));
}

TEST_F(Routines, ThoseThatARoutineStartsWaitForTheNextFrame) {
  ticker.StartRoutine("many", ticker.StartsMany());
  Frames(1);
  // These are the hundred starts. The ticks come a frame later, though their wait is 0 seconds.
  EXPECT_EQ(ticker.frames.size(), 100);
  Frames(1);
  EXPECT_EQ(ticker.frames.size(), 200);
}

TEST_F(Routines, HidingAnAncestorEndsThemForGood) {
  ticker.StartRoutine("tick", ticker.Tick(0, 9));
  parent.Hide();
  // Started under a hidden parent, it does not run even to its first wait; the single 0 is from
  // the start before.
  ticker.StartRoutine("tick", ticker.Tick(0, 9));
  parent.Show();
  Frames(3);
  EXPECT_THAT(ticker.frames, ElementsAre(0));
}

TEST_F(Routines, AnExceptionIsLoggedAndTheFrameGoesOn) {
  const LogLines log;
  ticker.StartRoutine("throws", ticker.Throws());
  ticker.StartRoutine("tick", ticker.Tick(0, 1));
  Frames(2);
  EXPECT_THAT(log.errors, ElementsAre("throws: broken"));
  EXPECT_THAT(ticker.frames, ElementsAre(0, 1));
}

}  // namespace
}  // namespace motorhum
