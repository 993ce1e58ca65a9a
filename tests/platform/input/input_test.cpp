/*
 * Posts raw touch, key, wheel and focus events to an Input and checks the state it shows after
 * each Latch. Posting alone changes nothing that can be read; a Latch stands for one frame and
 * turns what is queued into phases, movements and key edges. The tests therefore alternate between
 * the two, and several posts before one Latch stand for events that came within a single frame.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

namespace motorhum {
namespace {

constexpr float kFrame = 1.F / 60;

TEST(Input, FollowsAFingerThroughItsPhases) {
  Input input;
  input.PostTouch(7, {100, 200});
  EXPECT_EQ(input.touch_count(), 0);
  input.Latch(kFrame);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::kBegan);

  input.PostTouch(7, {110, 200});
  input.PostTouch(7, {130, 195});
  input.Latch(kFrame);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::kMoved);
  // Both moves count, from the place last shown: 130 - 100 = 30 and 195 - 200 = -5.
  EXPECT_EQ(input.touches()[0].movement, Vec2(30, -5));

  input.Latch(kFrame);
  EXPECT_EQ(input.touches()[0].phase, TouchPhase::kStationary);
  EXPECT_EQ(input.touches()[0].movement, Vec2(0));

  input.PostLift(7);
  input.Latch(kFrame);
  EXPECT_TRUE(input.FirstTouchEnded());
  EXPECT_FALSE(input.MouseReleased());
  input.Latch(kFrame);
  EXPECT_EQ(input.touch_count(), 0);
}

TEST(Input, ShowsEveryEdgeOfADoubleClickThatCameWithinOneFrame) {
  Input input;
  for (int click = 0; click < 2; ++click) {
    input.PostTouch(kMouseFinger, {5, 5});
    input.PostLift(kMouseFinger);
  }
  // The four edges were posted before the first Latch, yet they come out one a frame: press, lift,
  // press, lift.
  for (const bool released : {false, true, false, true}) {
    input.Latch(kFrame);
    ASSERT_EQ(input.touch_count(), 1);
    EXPECT_EQ(input.MouseReleased(), released);
  }
}

TEST(Input, ReportsAKeyOnceAsGoingDownHoweverBriefOrRepeated) {
  Input input;
  for (const bool down : {true, true, false}) input.PostKey(Key::kSpace, down);
  input.Latch(kFrame);
  EXPECT_TRUE(input.KeyWentDown(Key::kSpace));
  input.Latch(kFrame);
  EXPECT_FALSE(input.KeyWentDown(Key::kSpace));
  EXPECT_FALSE(input.KeyHeld(Key::kSpace));
}

TEST(Input, LosingFocusEndsEveryTouchAndKey) {
  Input input;
  input.PostTouch(0, {1, 1});
  input.PostTouch(1, {2, 2});
  input.PostKey(Key::kLeft, true);
  input.Latch(kFrame);
  input.PostFocusLost();
  input.Latch(kFrame);
  ASSERT_EQ(input.touch_count(), 2);
  for (const Touch& touch : input.touches()) {
    EXPECT_EQ(touch.phase, TouchPhase::kEnded);
    EXPECT_TRUE(touch.cancelled);
  }
  EXPECT_FALSE(input.KeyHeld(Key::kLeft));
}

TEST(Input, PlaysTheWheelAsAPinchThatNeverLifts) {
  Input input;
  input.PostWheel(1);
  float spread = 0;
  for (input.Latch(kFrame); input.touch_count() == 2; input.Latch(kFrame)) {
    spread += input.touches()[1].movement.x - input.touches()[0].movement.x;
    EXPECT_FALSE(input.FirstTouchEnded());
  }
  EXPECT_FLOAT_EQ(spread, 100);

  input.PostTouch(kMouseFinger, {5, 5});
  input.PostWheel(1);
  input.Latch(kFrame);
  EXPECT_EQ(input.touch_count(), 1) << "the wheel must not disturb a drag";
}

TEST(Input, RampsTheHorizontalAxisInAThirdOfASecond) {
  Input input;
  const auto run = [&input](int frames) {
    while (frames-- > 0) input.Latch(kFrame);
    return input.horizontal();
  };
  input.PostKey(Key::kLeft, true);
  // Ten frames are a sixth of a second, half of the ramp. Eleven more make 21, one beyond the 20
  // of a full ramp, so that rounding cannot leave the axis just short of -1.
  EXPECT_NEAR(run(10), -0.5F, 1e-4F);
  EXPECT_EQ(run(11), -1);
  input.PostKey(Key::kLeft, false);
  EXPECT_EQ(run(21), 0);
}

}  // namespace
}  // namespace motorhum
