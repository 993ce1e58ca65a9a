// What motorhum-assets list tells a user about the recording of each player.
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "assets/sound/clip_files.h"

namespace motorhum::sound {
namespace {

TEST(ClipList, GivesEachPlayersRoleAndTheLengthThatItsTableFixes) {
  std::ostringstream out;
  ListClips({Catalogue::BuiltIn(), MOTORHUM_DATA_DIR "/voices"}, "made", out);
  std::map<std::string, nlohmann::json> players;
  for (const nlohmann::json& player : nlohmann::json::parse(out.str())) {
    players[player.at("name")] = player;
  }

  const struct {
    std::string name;
    std::string role;
    double seconds;  // 0 where any length will do
  } cases[] = {
      {"AudioIdling", "idle", 0},
      {"AudioNSLI", "rise", 7.2},
      {"AudioNFSR", "fall", 2},  // 40 steps of 50 ms
      {"AudioNBLIP", "blip clock, a silence", 0.62},
      {"AudioNBLIP2000", "blip layer", 0},
      {"AudioNBLIPC3000", "coast-down", 1.3},
      {"AudioNRevLimiter", "limiter", 0},
      {"AudioStarting", "starter", 0},
  };
  for (const auto& [name, role, seconds] : cases) {
    SCOPED_TRACE(name);
    const nlohmann::json& player = players.at(name);
    EXPECT_EQ(player.at("role"), role);
    EXPECT_EQ(player.value("seconds", 0.0), seconds);
    EXPECT_EQ(player.at("clip"), "made/" + name + ".wav");
    EXPECT_EQ(player.at("firings_per_rev"), 2);
  }
  // A player that no scene starts needs no recording.
  EXPECT_EQ(players.at("AudioNFSR7500").at("role"), "fall from 7500 rpm");
  EXPECT_FALSE(players.at("AudioNFSR7500").contains("seconds"));
}

}  // namespace
}  // namespace motorhum::sound
