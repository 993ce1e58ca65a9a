// Which scenes and sets can sound a player, as read off the scenes that the app builds.
#include "scenes/scene_players.h"

#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "scenes/app.h"
#include "support/drive.h"

namespace motorhum {

void PrintTo(const SceneSets& sets, std::ostream* out) {
  *out << fmt::format("{} [{}]", sets.scene, fmt::join(sets.sets, ", "));
}

namespace {

TEST(ScenesOfPlayers, ComeFromWhatEachSceneHoldsAndWhichOfItsSetsSoundsIt) {
  const FailOnLoggedError listening;
  App app;
  const ByPlayer<std::vector<SceneSets>> scenes = ScenesOfPlayers(app);

  const struct {
    std::string player;
    std::vector<SceneSets> scenes;
  } cases[] = {
      // The ZX-10R's scenes play the plain names; only the split scene plays those named for it.
      {"AudioIdling", {{"MotorhumScene-ZX10", {0}}, {"MotorhumScene-ZX10Classic", {0}}}},
      {"AudioIdlingZX10", {{"MotorhumScene-ZX10Split", {0}}}},
      {"AudioIdlingI4", {{"MotorhumScene-CB400", {0}}, {"MotorhumScene-CB400Classic", {0}}}},
      {"AudioIdlingS1000RRAkra",
       {{"MotorhumScene-HuracanPartial", {0}},
        {"MotorhumScene-S1000RR", {0}},
        {"MotorhumScene-S1000RRClassic", {0}}}},
      {"AudioIdlingSTripleAkra1",
       {{"MotorhumScene-STriple", {1}}, {"MotorhumScene-STripleClassic", {1}}}},
      // A key-on clip sits outside the sets, which all sound it.
      {"AudioStartup",
       {{"MotorhumScene-ZX10", {0, 1}},
        {"MotorhumScene-ZX10Classic", {0, 1}},
        {"MotorhumScene-ZX25", {0, 1}},
        {"MotorhumScene-STriple", {0, 1}},
        {"MotorhumScene-STripleClassic", {0, 1}}}},
      // A layer that the second set joins sounds in the first two, and not in the third.
      {"AudioNBLIP10000Supra", {{"MotorhumScene-Supra", {0, 1}}}},
  };
  for (const auto& [player, expected] : cases) {
    EXPECT_EQ(scenes.at(player), expected) << player;
  }
  EXPECT_FALSE(scenes.contains("AudioNFSR7500")) << "no scene starts it";
}

}  // namespace
}  // namespace motorhum
