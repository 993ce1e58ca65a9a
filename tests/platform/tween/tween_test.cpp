/*
 * Steps a world to check the easing curves and when tweens start, land, call back and die. Wait
 * turns seconds into frames.
 */
#include <gtest/gtest.h>

#include "platform/scene/world.h"

namespace motorhum {
namespace {

struct Tweening : testing::Test {
  void Wait(double seconds) {
    for (int i = 0; i < seconds * kFramesPerSecond; ++i) world.Step();
  }

  World world;
  Object& box = world.AddObject("box");
};

TEST(Ease, EachRunsFromZeroToOneThroughItsOwnMiddle) {
  const struct {
    Ease ease;
    // The value at half time. The back eases leave the range from 0 to 1, hence -0.088 and 1.088.
    float middle;
  } cases[] = {{Ease::kLinear, 0.5F},   {Ease::kInSine, 0.293F},  {Ease::kOutSine, 0.707F},
               {Ease::kOutQuad, 0.75F}, {Ease::kInBack, -0.088F}, {Ease::kOutBack, 1.088F}};
  for (const auto [ease, middle] : cases) {
    EXPECT_NEAR(Eased(ease, 0), 0, 1e-6);
    EXPECT_NEAR(Eased(ease, 0.5F), middle, 1e-3);
    EXPECT_NEAR(Eased(ease, 1), 1, 1e-6);
  }
}

TEST_F(Tweening, StartsFromWhereTheValueIsAfterItsDelayAndLandsExactly) {
  int completions = 0;
  world.tweens().LocalMove(box, {0.3F, 0, 0}, 1).SetDelay(0.5).OnComplete([&] { ++completions; });
  Wait(0.25);
  box.transform().position.x = -3.7F;
  Wait(0.75);
  // The start is read when the delay ends, so the move runs from -3.7 to 0.3. Half a second in,
  // the quadratic ease-out is at 0.75: -3.7 + 0.75 * 4 = -0.7.
  EXPECT_NEAR(box.transform().position.x, -0.7F, 1e-4);
  EXPECT_EQ(completions, 0);
  Wait(1);
  EXPECT_EQ(box.transform().position.x, 0.3F);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, OneThatACallbackAddsCompletesAFrameLater) {
  std::int64_t second_done = 0;
  world.tweens().Scale(box, Vec3(2), 0).OnComplete([&] {
    world.tweens().Scale(box, Vec3(3), 0).OnComplete([&] { second_done = world.time().frame; });
  });
  Wait(1);
  // The first tween completes in frame 1, and the one its callback adds has to wait for frame 2.
  EXPECT_EQ(second_done, 2);
}

TEST_F(Tweening, DiesWithItsTarget) {
  Object& child = box.AddChild("child");
  world.tweens().Move(child, Vec3(1), 0.5).OnComplete([] { ADD_FAILURE(); });
  // The child goes with its parent, and its tween must then end without calling back.
  box.Destroy();
  Wait(1);
}

}  // namespace
}  // namespace motorhum
