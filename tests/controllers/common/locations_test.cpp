// The road, the garage and the tunnel: their scenery, and the reverb that they give the players.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "platform/audio/audio_system.h"
#include "players/common/sample_player.h"
#include "scenes/vehicle/vehicles.h"
#include "support/drive.h"
#include "support/places.h"

namespace motorhum {
namespace {

std::vector<std::string> ScenesWithAnEngine() {
  std::vector<std::string> scenes;
  for (const Vehicle& vehicle : AllVehicles()) scenes.push_back(vehicle.SceneName());
  for (const char* tag : {"Drag", "ZX10Split", "HuracanPartial"}) {
    scenes.push_back(std::string("MotorhumScene-") + tag);
  }
  return scenes;
}

// The gears, the launch, the crackles and the turbos too: a player left dry would lose the room
// whenever it led.
TEST(Locations, TheGarageReachesEveryPlayerThatCanSound) {
  Drive drive;
  for (const std::string& scene : ScenesWithAnEngine()) {
    drive.Open(scene);
    drive.Press("garage");
    drive.world().root().ForEach<SamplePlayer>([&](const SamplePlayer& player) {
      // A blip's clock is silent, and rows that the buttons do not reach are never started.
      if (player.row().reverb == ReverbRule::kNone) return;
      EXPECT_GT(player.source().reverb_mix(), 1) << player.row().name << " in " << scene;
    });
  }
}

TEST(Locations, ASceneReopensInThePlaceWhereItWasLeft) {
  for (const char* scene : {"MotorhumScene-ZX10", "MotorhumScene-Mustang", "MotorhumScene-Jawa"}) {
    SCOPED_TRACE(scene);
    Drive drive(scene);
    // The places lie at the top of the scene; the buttons of the same names, further down.
    const auto shown = [&drive](std::string_view place) {
      for (const auto& child : drive.world().root().children()) {
        if (child->name() == place) return child->shown();
      }
      throw std::logic_error("no place named " + std::string(place));
    };
    ASSERT_TRUE(shown("garage"));
    drive.Press("tunnel");
    drive.Tap("back");
    drive.Open(scene);
    EXPECT_TRUE(shown("tunnel"));
    EXPECT_FALSE(shown("garage") || shown("road"));

    const auto idle_mix = [&drive] {
      for (const AudioSource* source : drive.world().audio().sources()) {
        if (source->is_sounding() && source->clip_name().find("Idling") != std::string::npos) {
          return source->reverb_mix();
        }
      }
      return -1.F;
    };
    drive.StartEngine();
    EXPECT_EQ(idle_mix(), kTunnelMix);
    drive.Press("garage");
    EXPECT_EQ(idle_mix(), kGarageMix);
  }
}

}  // namespace
}  // namespace motorhum
