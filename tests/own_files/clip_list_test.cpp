// What motorhum-assets list tells a user about the recording of each player.
#include "assets/own_files/clip_list.h"

#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace motorhum::sound {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

// The players that ListClips prints, by name.
std::map<std::string, nlohmann::json> Listed(const ClipListing& listing) {
  std::ostringstream out;
  ListClips({Catalogue::BuiltIn(), MOTORHUM_DATA_DIR "/voices"}, listing, out);
  std::map<std::string, nlohmann::json> players;
  for (const nlohmann::json& player : nlohmann::json::parse(out.str())) {
    players[player.at("name")] = player;
  }
  return players;
}

TEST(ClipList, GivesEachPlayersRoleAndTheLengthThatItsTableFixes) {
  const auto players = Listed({.folder = "made"});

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

TEST(ClipList, NamesEveryRoleInWordsOfItsOwn) {
  const std::map<std::string, std::string> player_of_role = {
      {"idle", "AudioIdling"},
      {"starter", "AudioStarting"},
      {"start-up", "AudioStartup"},
      {"rise", "AudioNSLI"},
      {"free-spin rise", "AudioNFSI1"},
      {"second free-spin rise", "AudioNFSI2Ninja250"},
      {"fall", "AudioNFSR"},
      {"fall from 7500 rpm", "AudioNFSR7500"},
      {"top fall", "AudioNFSR15000"},
      {"limiter", "AudioNRevLimiter"},
      {"blip clock, a silence", "AudioNBLIP"},
      {"blip layer", "AudioNBLIP2000"},
      {"supercharger blip layer", "AudioSuperchargerBlip3000"},
      {"coast-down", "AudioNBLIPC3000"},
      {"supercharger coast-down", "AudioSuperChargerBlipC3000"},
      {"shut-down", "AudioShutting"},
      {"crackle", "AudioScriptFiestaCrackle8000"},
      {"rise in gear", "AudioNSLIGear1Drag1"},
      {"full throttle in gear", "AudioNFSI1Gear1Drag1"},
      {"coast in gear", "AudioNFSRGear1"},
      {"launch rise", "AudioLaunchC8000"},
      {"launch hold", "AudioLaunchCConst8000"},
      {"launch release", "AudioLaunchCReduce"},
      {"turbo", "AudioScriptTurbo"},
  };
  const auto players = Listed({.folder = "made"});
  std::set<std::string> roles;
  for (const auto& [name, player] : players) roles.insert(player.at("role"));
  for (const auto& [role, name] : player_of_role) {
    EXPECT_EQ(players.at(name).at("role"), role) << name;
    EXPECT_TRUE(roles.erase(role)) << role;
  }
  EXPECT_THAT(roles, IsEmpty()) << "roles that this table lacks";
}

TEST(ClipList, GivesTheScenesAndSetsThatCanSoundEachPlayerAndKeepsOneScenesPlayers) {
  ClipListing listing{
      .folder = "made",
      .scenes = {
          {"AudioIdling", {{"MotorhumScene-ZX10", {0}}}},
          {"AudioStartup", {{"MotorhumScene-ZX10", {0, 1}}, {"MotorhumScene-STriple", {0, 1}}}}}};
  const auto players = Listed(listing);
  EXPECT_EQ(players.at("AudioIdling").at("scenes"),
            nlohmann::json::parse(R"([{"scene": "MotorhumScene-ZX10", "sets": [0]}])"));
  EXPECT_EQ(players.at("AudioStartup").at("scenes"),
            nlohmann::json::parse(R"([{"scene": "MotorhumScene-ZX10", "sets": [0, 1]},
                                      {"scene": "MotorhumScene-STriple", "sets": [0, 1]}])"));
  EXPECT_FALSE(players.at("AudioNSLI").contains("scenes"));

  listing.only_scene = "MotorhumScene-STriple";
  EXPECT_THAT(Listed(listing), ElementsAre(Key("AudioStartup")));
  listing.only_scene = "Loading";
  EXPECT_THAT(Listed(listing), IsEmpty());
}

}  // namespace
}  // namespace motorhum::sound
