/*
 * Checks the test driver itself: an error logged by the app fails the test, and an engine under
 * throttle sounds louder than at idle.
 */
#include "support/drive.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace motorhum {
namespace {

TEST(Drive, FailsItsTestWhenTheAppLogsAnError) {
  Drive drive;
  EXPECT_NONFATAL_FAILURE(drive.world().scenes().Load("Nowhere"), "Nowhere");
}

TEST(Drive, StartsAnEngineAndHearsItRev) {
  Drive drive("MotorhumScene-ZX10");
  drive.StartEngine();
  drive.Wait(1);
  const double idle = drive.RecentLoudness(0.5);
  EXPECT_GT(idle, 0);

  drive.Drag("throttle", 100, 1);
  ASSERT_TRUE(drive.WaitFor(SoundState::kLimiter));
  EXPECT_GT(drive.RecentLoudness(), idle);
  // This wait has to run out, as the engine stays on.
  EXPECT_FALSE(drive.WaitFor(SoundState::kOff, 0.5));
}

}  // namespace
}  // namespace motorhum
