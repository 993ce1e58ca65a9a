/*
 * Feeds the pacer made-up times and counts the frames it finds due.
 */
#include "platform/host/frame_pacer.h"

#include <gtest/gtest.h>

namespace motorhum {
namespace {

TEST(FramePacer, RunsSixtyFramesASecondHoweverFastItDraws) {
  for (const double drawing : {0.001, 0.025, 0.2}) {
    FramePacer pacer(0);
    int frames = 0;
    for (int i = 0; i * drawing < 10; ++i) frames += pacer.TakeDueFrames(i * drawing);
    // Ten seconds give 600 frames, plus the one due at 0.
    EXPECT_EQ(frames + pacer.TakeDueFrames(10.001), 601) << drawing;
  }
}

TEST(FramePacer, DropsWhatALongStallLeavesBeyondAQuarterSecond) {
  FramePacer pacer(0);
  // A quarter second holds 60 / 4 = 15 frames.
  EXPECT_EQ(pacer.TakeDueFrames(5.001), 15);
  EXPECT_EQ(pacer.TakeDueFrames(5.002), 0);
}

}  // namespace
}  // namespace motorhum
