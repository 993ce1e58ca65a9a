// The drag scene as it is built: its track and its places.
#include <gtest/gtest.h>

#include "players/common/sample_player.h"
#include "support/drive.h"

namespace motorhum {
namespace {

// A run is ridden in the open air, even by a bike that was last heard in the tunnel.
TEST(DragScene, OpensOnTheRoadWithItsPlayersDry) {
  Drive drive("MotorhumScene-Drag");
  for (const bool left_in_the_tunnel : {false, true}) {
    SCOPED_TRACE(left_in_the_tunnel ? "left in the tunnel" : "fresh");
    if (left_in_the_tunnel) {
      drive.Press("tunnel");
      drive.Tap("back");
      drive.Open("MotorhumScene-Drag");
    }
    const Object& track = *drive.world().root().Find("track");
    EXPECT_TRUE(track.Find("road")->shown());
    EXPECT_FALSE(track.Find("garage")->shown() || track.Find("tunnel")->shown());
    drive.world().root().ForEach<SamplePlayer>([](const SamplePlayer& player) {
      EXPECT_EQ(player.source().reverb_mix(), 0) << player.row().name;
    });
  }
}

}  // namespace
}  // namespace motorhum
