// A sound set that joins a player of another set: the Speed Triple's Akra1 set plays the stock
// 2000 layer, and the Supra's aftermarket set its stock 10000 layer.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "controllers/common/set_switcher.h"
#include "platform/audio/audio_source.h"
#include "support/bare_world.h"
#include "support/drive.h"

namespace motorhum {
namespace {

using enum SoundState;

const AudioSource& SourceOf(Drive& drive, std::string_view player) {
  return *drive.world().root().Find(player)->Get<AudioSource>();
}

// The seconds from now at which each player first sounds, within `seconds`.
std::map<std::string, double> FirstSounds(Drive& drive, double seconds) {
  std::map<std::string, double> first;
  const double from = drive.time();
  for (; drive.time() < from + seconds; drive.Step()) {
    for (const std::string& player : drive.Sounding())
      first.try_emplace(player, drive.time() - from);
  }
  return first;
}

struct Joining {
  std::string tag;
  std::string set;
  std::string layer;             // the stock set's
  std::optional<double> starts;  // after a stab from idle, if it sounds at all
  std::vector<std::string> own;  // layers of the set that sound in the same blip
  std::vector<std::string> unheard = {};
};

const Joining kJoinings[] = {
    {"STriple", "1", "AudioNBLIP2000STriple", 0, {"AudioNBLIP2000STripleAkra1"}},
    {"STriple",
     "0",
     "AudioNBLIP2000STriple",
     0,
     {"AudioNBLIP3000STriple"},
     {"AudioNBLIP2000STripleAkra1"}},
    // The stab finds the engine at its idle of 2000 rpm.
    {"Supra", "1", "AudioNBLIP10000Supra", 0.535, {"AudioNBLIP7000AventadorAft1"}},
    {"Supra", "0", "AudioNBLIP10000Supra", 0.535, {"AudioNBLIP7000Supra"}},
    {"Supra", "2", "AudioNBLIP10000Supra", std::nullopt, {"AudioNBLIP6000R35Tit"}},
};

TEST(JoinedPlayers, AStockLayerSoundsInTheBlipsOfTheSetsThatJoinItAtItsOwnMoment) {
  for (const Joining& joining : kJoinings) {
    const std::string label = joining.tag + " set " + joining.set;
    Drive drive("MotorhumScene-" + joining.tag);
    drive.Press("set-" + joining.set);
    drive.StartEngine();
    drive.Slide("throttle", 100);
    ASSERT_EQ(drive.engine().itrate, kBlip) << label;
    const std::map<std::string, double> first = FirstSounds(drive, 1);

    EXPECT_EQ(first.contains(joining.layer), joining.starts.has_value()) << label;
    if (joining.starts && first.contains(joining.layer)) {
      EXPECT_NEAR(first.at(joining.layer), *joining.starts, 0.02) << label;
    }
    for (const std::string& layer : joining.own) EXPECT_TRUE(first.contains(layer)) << label;
    for (const std::string& layer : joining.unheard) EXPECT_FALSE(first.contains(layer)) << label;
  }
}

TEST(JoinedPlayers, AJoinedLayerHasTheReverbOfThePlaceAndEndsWithTheEngine) {
  const struct {
    std::string tag;
    std::string layer;
    std::string own;  // a layer of the joining set, with the same reverb
    double sounds;    // this long after a stab from idle
  } joinings[] = {{"STriple", "AudioNBLIP2000STriple", "AudioNBLIP2000STripleAkra1", 0.05},
                  {"Supra", "AudioNBLIP10000Supra", "AudioNBLIP7000AventadorAft1", 0.6}};
  for (const auto& [tag, layer, own, sounds] : joinings) {
    Drive drive("MotorhumScene-" + tag);
    drive.Press("set-1");
    for (const std::string place : {"tunnel", "road", "garage"}) {
      drive.Press(place);
      EXPECT_EQ(SourceOf(drive, layer).reverb_mix(), SourceOf(drive, own).reverb_mix())
          << tag << " in the " << place;
    }
    EXPECT_GT(SourceOf(drive, layer).reverb_mix(), 1) << tag;

    drive.StartEngine();
    drive.Slide("throttle", 100);
    drive.Wait(sounds);
    ASSERT_TRUE(drive.IsSounding(layer)) << tag;
    drive.Press("start");
    drive.Step();
    EXPECT_FALSE(SourceOf(drive, layer).is_playing()) << tag;
  }
}

TEST(JoinedPlayers, AReleaseCutsAJoinedLayerWhereItCutsTheSetsOwnOfItsTarget) {
  const struct {
    std::string tag;
    std::string set;
    std::string layer;
    bool at_top;  // past 7500 rpm, else just after a stab, in the lowest band
    bool heard;   // from the release on
  } releases[] = {
      // The stock 2000 layer plays out, but the Akra1 one is stopped.
      {"STriple", "1", "AudioNBLIP2000STriple", false, true},
      {"STriple", "1", "AudioNBLIP2000STripleAkra1", false, false},
      {"STriple", "0", "AudioNBLIP2000STriple", false, true},
      // The top fall lets the 10000 layer come, and a coast-down does not.
      {"Supra", "1", "AudioNBLIP10000Supra", false, false},
      {"Supra", "0", "AudioNBLIP10000Supra", false, false},
      {"Supra", "1", "AudioNBLIP10000Supra", true, true},
      {"Supra", "0", "AudioNBLIP10000Supra", true, true},
  };
  for (const auto& [tag, set, layer, at_top, heard] : releases) {
    const std::string label = fmt::format("{} set {} {}", tag, set, layer);
    Drive drive("MotorhumScene-" + tag);
    drive.Press("set-" + set);
    drive.StartEngine();
    drive.Slide("throttle", 100);
    // The aftermarket blip is at its limiter by then, the stock one on its 10000 layer.
    if (at_top) {
      ASSERT_TRUE(drive.WaitUntil([&] { return drive.engine().rpm1 >= 7500; })) << label;
    }
    drive.Lift();
    if (drive.engine().itrate == kBlip) drive.ReleaseFrom(3000);
    const SoundState band = at_top ? kTopFall : kCoastDown3000;
    ASSERT_EQ(drive.engine().itrate, band) << label;
    EXPECT_EQ(FirstSounds(drive, 1).contains(layer), heard) << label;
  }
}

class LentPlayers : public BareWorld {
 protected:
  SetSwitcher& Switcher(std::span<const SoundSetProfile> sets) {
    return vehicle_.Add<SetSwitcher>(sets, engine_, run_, std::vector<ExhaustLinks>{});
  }

  Object& vehicle_ = Shown();
};

TEST_F(LentPlayers, ALentPlayerIsOutOfEarshotOnlyWhileASetThatNeitherOwnsNorJoinsItIsCurrent) {
  static constexpr std::string_view kLayer[] = {"AudioNBLIP2000"};
  static constexpr SoundSetProfile kSets[] = {{.recordings = "zx10-stock"},
                                              {.recordings = "zx10-akra1", .joined = kLayer},
                                              {.recordings = "zx25-stock"}};
  SetSwitcher& sets = Switcher(kSets);
  const Object& layer = *vehicle_.Find(kLayer[0]);
  for (const auto& [set, heard] : {std::pair{2, false}, std::pair{1, true}, std::pair{0, true}}) {
    sets.Select(set);
    EXPECT_EQ(layer.visible(), heard) << set;
    EXPECT_EQ(sets.all()[0].sound_source().visible(), set == 0) << set;
  }
  // While the set that it leaves lingers, so does the layer.
  sets.Select(2, 0.5);
  EXPECT_TRUE(layer.visible());
  Wait(0.6);
  EXPECT_FALSE(layer.visible());
}

TEST_F(LentPlayers, AJoinOfAPlayerThatNoOtherSetHasIsASetUpMistake) {
  static constexpr std::string_view kLayer[] = {"AudioNBLIP2000ZX25"};
  static constexpr SoundSetProfile kSets[] = {{.recordings = "zx10-stock"},
                                              {.recordings = "zx10-akra1", .joined = kLayer}};
  EXPECT_THROW(Switcher(kSets), std::out_of_range);
}

}  // namespace
}  // namespace motorhum
