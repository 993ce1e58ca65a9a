// What motorhum-assets list tells a user about the recording of each player.
#include "assets/own_files/clip_list.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/sound_state.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "support/drive.h"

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
  // Of two idles of one set, the one that a mode selects says so.
  EXPECT_THAT(players.at("AudioIdlingSportS1000RRAkra").value("note", ""),
              testing::StartsWith("the idle in the Sport drive mode (Options, Sport)"));
  EXPECT_FALSE(players.at("AudioIdlingS1000RRAkra").contains("note"));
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

// Where a start at this speed enters the player's clip, read from its listing as
// docs/recordings.md tells: entry i of `positions` is for the speeds from `first + i * step` to 49
// rpm above, and a speed beyond the table takes the entry at its end.
double ListedPosition(const nlohmann::json& player, int rpm) {
  const std::vector<double> positions = player.at("positions");
  const int first = player.at("positions_rpm").at("first");
  const int step = player.at("positions_rpm").at("step");
  const int steps = static_cast<int>(std::floor((rpm - first) / std::abs(step / 1.0)));
  const int entry = step > 0 ? steps : -steps;
  return positions[std::clamp(entry, 0, static_cast<int>(positions.size()) - 1)];
}

// The engine speed just before the engine entered a player's state, and where the player's clip
// stood in the frame that it did.
struct Entry {
  int rpm = 0;
  double position = 0;
};

// Runs `frame`, which takes one frame, until the engine is in the player's state.
Entry Enter(Drive& drive, const nlohmann::json& player, const std::function<void()>& frame) {
  const auto code = static_cast<SoundState>(player.at("code").get<int>());
  for (int frames = 0; frames < 120; ++frames) {
    const int rpm = drive.engine().rpm1;
    frame();
    if (drive.engine().itrate != code) continue;
    for (const AudioSource* source : drive.world().audio().sources()) {
      if (source->clip_name() == player.at("name") && source->is_playing()) {
        return {rpm, source->position()};
      }
    }
    break;
  }
  throw std::runtime_error("the engine did not enter " + player.at("name").get<std::string>());
}

// Falls run down their tables from a speed of their own, rises up from 1050 rpm. The clip has
// played for a frame when it is seen, and a step of its table is allowed for that.
TEST(ClipList, SaysWhereADriveEntersEachClipWhosePositionsItGives) {
  const auto players = Listed({.folder = "made"});
  const auto expect_listed = [&](std::string_view name, const Entry& entry) {
    const nlohmann::json& player = players.at(std::string(name));
    EXPECT_NEAR(entry.position, ListedPosition(player, entry.rpm),
                player.at("step_ms").get<double>() / 1000)
        << name << " from " << entry.rpm << " rpm";
  };
  Drive drive("MotorhumScene-ZX10");
  const EngineState& engine = drive.engine();
  float throttle = 0;
  const auto push = [&] { drive.Slide("throttle", throttle += 1.5F); };  // too slow for a blip
  const auto close = [&] { drive.Slide("throttle", throttle = 0); };

  drive.StartEngine();
  drive.Drag("throttle", 12, 0.2);
  ASSERT_TRUE(drive.WaitUntil([&] { return engine.rpm1 >= 11000; }));
  expect_listed("AudioNFSR", Enter(drive, players.at("AudioNFSR"), [&] { drive.Lift(); }));
  // A throttle that stands below the engine speed opens nothing. Once the falling engine has
  // passed it, and holds one speed for a while, a nudge starts the rise at that speed.
  drive.Slide("throttle", throttle = 41);
  ASSERT_TRUE(drive.WaitUntil([&, last = 0]() mutable {
    return std::exchange(last, engine.rpm1) == 6000 && last == 6000;
  }));
  expect_listed("AudioNSLI", Enter(drive, players.at("AudioNSLI"), push));
  drive.Lift();
  ASSERT_TRUE(drive.WaitFor(SoundState::kIdle));

  drive.Tap("gear-up");
  drive.Drag("throttle", 12, 0.2);
  ASSERT_TRUE(drive.WaitUntil([&] { return engine.rpm1 >= 10000; }));
  expect_listed("AudioNFSRGear1", Enter(drive, players.at("AudioNFSRGear1"), close));
  drive.Wait(0.5);
  expect_listed("AudioNSLIGear1", Enter(drive, players.at("AudioNSLIGear1"), push));

  Drive car("MotorhumScene-Mustang");
  car.StartEngine();
  car.Drag("throttle", 30, 0.3);
  ASSERT_TRUE(car.WaitUntil([&] { return car.engine().rpm1 >= 7000; }));
  expect_listed("AudioNFSRMustang",
                Enter(car, players.at("AudioNFSRMustang"), [&] { car.Lift(); }));
}

}  // namespace
}  // namespace motorhum::sound
