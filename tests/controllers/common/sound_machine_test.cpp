// The neutral moves that the machines of the bikes and the small engines share, and where they
// part.
#include <string>

#include <gmock/gmock.h>

#include "support/drive.h"

namespace motorhum {
namespace {

using enum SoundState;

// A finger that opens gently to 60 and then holds still, so that the rise carries on to the top.
void RiseAndHold(Drive& drive) {
  drive.StartEngine();
  drive.Drag("throttle", 60, 1);
}

TEST(SoundMachine, ALimiterThatTakesOverJustAfterAReleaseHoldsOnlyOnTheBikes) {
  const struct {
    std::string tag;
    bool holds;
  } vehicles[] = {{"ZX10", true}, {"ZX10Split", true}, {"Drag", true},  {"H2", true},
                  {"ZX25", true}, {"STriple", true},   {"CB400", true}, {"Ninja250", false}};
  for (const auto& [tag, holds] : vehicles) {
    SCOPED_TRACE(tag);
    const std::string scene = "MotorhumScene-" + tag;
    int frames_to_limiter = 0;
    int limiter_rpm = 0;
    {
      Drive rehearsal(scene);
      RiseAndHold(rehearsal);
      for (; IsRising(rehearsal.engine().itrate); rehearsal.Step()) ++frames_to_limiter;
      limiter_rpm = rehearsal.engine().rpm1;
    }
    Drive drive(scene);
    RiseAndHold(drive);
    for (int frame = 2; frame < frames_to_limiter; ++frame) drive.Step();
    // A tremble of one point at the top, and then the throttle is flung wide open.
    drive.Slide("throttle", 59);
    ASSERT_TRUE(IsRising(drive.engine().itrate));
    drive.Slide("throttle", 100);
    ASSERT_EQ(drive.engine().rpm1, limiter_rpm) << "the limiter took over";
    EXPECT_EQ(Code(drive.engine().itrate), Code(holds ? kLimiter : kFall));
    drive.Wait(1);
    EXPECT_EQ(drive.engine().itrate == kLimiter, holds);
    drive.Lift();
    ASSERT_TRUE(drive.WaitFor(kIdle));
    EXPECT_EQ(drive.engine().iblipcanstart, 1) << "a stab would blip again";
  }
}

}  // namespace
}  // namespace motorhum
