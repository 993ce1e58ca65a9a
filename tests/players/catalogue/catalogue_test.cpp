/*
 * Tests the catalogue of players in three ways: faulty rows must be refused with a message that
 * locates them, the built-in rows must obey rules that tie tables, sets and controllers together,
 * and the lookups of a row must give known entries, positions and short-clip outcomes. The refusal
 * tests build a new catalogue through ReadWith, while the others read the shared built-in one. The
 * rules are checked by walking over its rows, so a row added to the built-in files is covered
 * without a new test.
 */
#include "players/catalogue/catalogue.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/run_state.h"

namespace motorhum {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

const Catalogue& catalogue = Catalogue::BuiltIn();

// The direction of a family's table decides which end of the speed range it has to reach in
// EveryTableLeadsOutOfItsState. A family left out here is held to the rule for falls.
bool Rises(Family family) {
  return family == Family::kRise || family == Family::kFreeSpin ||
         family == Family::kSecondFreeSpin || family == Family::kBlipClock ||
         family == Family::kGearRise || family == Family::kGearFullThrottle;
}

// Reads the built-in files and one more, with this row.
void ReadWith(const std::string& row, const std::string& tables = "{}") {
  // An empty `row` gives a set without players, which leaves a fault in `tables` as the only one.
  const std::string json = R"({"sets": [{"name": "test", "home": "AudioEngine", "idle_rpm": 1100,
      "idle_return": 1300, "limiter_rpm": 9000, "players": [)" +
                           row + R"(]}], "rpm_tables": )" + tables + "}";
  std::vector<CatalogueFile> files(Catalogue::BuiltInFiles().begin(),
                                   Catalogue::BuiltInFiles().end());
  // The built-in files come along so that a row can use their tables, and so that a name they
  // already hold counts as a duplicate.
  files.push_back({"extra.json", json});
  const Catalogue read(files);
}

TEST(Catalogue, RefusesABadRowWithItsFileAndName) {
  // This row goes through the same wrapper as the faulty ones, so the refusals below come from the
  // rows and not from the JSON around them.
  EXPECT_NO_THROW(ReadWith(R"({"name": "Odd", "family": "top-fall", "rpm": "zx10-stock/fall"})"));
  const std::pair<std::string, std::string> cases[] = {
      {R"("family": "top-fall", "rpm": "nowhere")", "no table \"nowhere\""},
      {R"("family": "top-fall")", "no \"rpm\""},
      {R"("family": "wheelie")", "no family \"wheelie\""},
      {R"("family": "idle", "lowpass": true)", "unknown column \"lowpass\""},
      {R"("family": "idle", "low_pass": "yes")", "low_pass"},
      {R"("family": "idle", "fade": {"step": 0})", "never end"},
      {R"("family": "idle", "fade": {"in_flag": "ifadein"})", "unknown word \"ifadein\""},
      {R"("family": "idle", "volume_field": null)", "no \"volume_field\""},
      {R"("family": "idle", "home": "AudioEngineZX9")", "AudioEngineZX9"},
      {R"("family": "idle", "log": {"start": ["At {revs}"]})", "At {revs}"},
      {R"("family": "turbo", "delay_field": "dtPop")", "unknown word \"dtPop\""},
      {R"("family": "limiter", "first": 7000, "second": 1, "period": 0)", "needs a period"},
      {R"("family": "top-fall", "rpm": "zx10-stock/fall", "step_ms": 0)", "needs a step"},
      {R"("family": "limiter", "first": 7000.5, "second": 1, "period": 1)", "whole number"},
      {R"("family": "blip", "target": 2000, "bands": [])", "no \"bands\""},
      {R"("family": "blip", "target": 2000, "bands": [[0, "soon"]])", "unknown word \"soon\""},
      {R"("family": "blip", "target": 2000, "bands": [[9, "now"], [0, 0.1]])", "do not rise"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { ReadWith(R"({"name": "Odd", )" + bad.first + "}"); },
                ThrowsMessage<CatalogueError>(
                    AllOf(HasSubstr("extra.json: test: Odd: "), HasSubstr(bad.second))));
  }
  EXPECT_THAT([] { ReadWith(R"({"name": "AudioIdling", "family": "idle"})"); },
              ThrowsMessage<CatalogueError>(HasSubstr("AudioIdling: named twice")));
  EXPECT_THAT([] { ReadWith("", R"({"short": [[1000, 0]]})"); },
              ThrowsMessage<CatalogueError>(HasSubstr("extra.json: short: ")));
  EXPECT_THAT([] { ReadWith("{"); }, ThrowsMessage<CatalogueError>(HasSubstr("extra.json: ")));
  EXPECT_THROW(catalogue.Player("AudioNBLIP2000H2"), CatalogueError);
}

TEST(Catalogue, EverySetIdlesAtTheSpeedOfItsController) {
  RunState run;
  for (const SoundSetRow& set : catalogue.sets()) {
    EXPECT_EQ(set.idle_rpm, run.Engine(set.home).rpmidling) << set.name;
  }
}

// Or its state would never end.
TEST(Catalogue, EveryTableLeadsOutOfItsState) {
  std::vector<std::string> stuck;
  for (const PlayerRow& row : catalogue.players()) {
    if (row.rpm.empty() || !row.started) continue;
    const auto [lowest, highest] = std::minmax_element(row.rpm.begin(), row.rpm.end());
    // A fall has to get down to this speed, and a rise up to the limiter. With idle at 1100, the
    // idle return at 1300 and the limiter at 9000, a gear fall must reach 1600, another fall 1300
    // and a rise 9000; a rise that peaks at 8999 is listed as stuck.
    const int floor =
        row.family == Family::kGearFall ? row.set->idle_rpm + 500 : row.set->idle_return;
    if (Rises(row.family) ? *highest < row.set->limiter_rpm : *lowest > floor) {
      stuck.push_back(row.name);
    }
  }
  EXPECT_THAT(stuck, testing::IsEmpty());
}

TEST(Catalogue, NoTwoStartedPlayersOfASetShareAState) {
  // The pointer to the set is part of the key, so players of different sets may use the same code.
  std::set<std::pair<const SoundSetRow*, int>> taken;
  for (const PlayerRow& row : catalogue.players()) {
    if (row.rpm.empty() || !row.started) continue;
    EXPECT_TRUE(taken.emplace(row.set, row.code).second) << row.name;
  }
}

TEST(Catalogue, EqualTablesAreStoredOnce) {
  std::set<const void*> stored;
  std::set<std::vector<double>> distinct;
  for (const PlayerRow& row : catalogue.players()) {
    // Addresses are counted against contents: a second copy of a table adds an address but no new
    // content. Empty tables count as one content, so they too must share one address.
    stored.insert({row.rpm.data(), row.positions.data()});
    distinct.emplace(row.rpm.begin(), row.rpm.end());
    distinct.emplace(row.positions.begin(), row.positions.end());
  }
  EXPECT_EQ(stored.size(), distinct.size());
}

TEST(Catalogue, RisesAndFallsAreEnteredInOrderAndNearTheStartSpeed) {
  for (const PlayerRow& row : catalogue.players()) {
    if (row.positions.empty() || row.family == Family::kBlipClock) continue;
    EXPECT_TRUE(std::is_sorted(row.positions.begin(), row.positions.end())) << row.name;
    const int midway = (row.set->idle_rpm + row.set->limiter_rpm) / 2;
    // The lookup goes from speed to position and back, and need not return the same speed. With
    // idle at 1100 and the limiter at 9000, midway is 5050 and the tolerance 2020, so 3030 to 7070
    // rpm would pass.
    EXPECT_NEAR(row.RpmAt(row.PositionFor(midway)), midway, 0.4 * midway) << row.name;
  }
}

TEST(PlayerRow, AStartIsClampedToItsTable) {
  const struct {
    const char* name;
    int rpm;
    std::size_t entry;
    double position;
  } cases[] = {
      {"AudioNSLI", 0, 0, 0.1},
      {"AudioNSLI", 1099, 0, 0.1},
      {"AudioNSLI", 2000, 19, 1.0},
      {"AudioNSLI", 14299, 264, 6.5},
      {"AudioNSLI", 14300, 264, 6.5},
      {"AudioNSLIMustang", 1075, 1, 0.1},
      {"AudioNFSR", 15000, 0, 0.1},
      {"AudioNFSR", 2001, 241, 1.8},
      {"AudioNFSRAkra1", 3000, 220, 1.8},
      {"AudioNFSRR35", 3000, 91, 0.6},
      {"AudioNFSRR34", 3000, 111, 0.8},
      {"AudioNFSRZX25", 8000, 161, 1.2},
      {"AudioNFSRGear1", 4150, 218, 16.5},
      {"AudioNBLIP", 10999, 198, 0.45},
  };
  // Rises count their entries up from the lowest speed and falls down from the highest, so 0 rpm
  // gives entry 0 of AudioNSLI and 15000 rpm gives entry 0 of AudioNFSR.
  for (const auto& start : cases) {
    const PlayerRow& row = catalogue.Player(start.name);
    EXPECT_EQ(row.EntryFor(start.rpm), start.entry) << start.name << " at " << start.rpm;
    EXPECT_EQ(row.PositionFor(start.rpm), start.position) << start.name << " at " << start.rpm;
  }
}

TEST(PlayerRow, RoundingToSinglePrecisionNeverLosesAStep) {
  for (const char* name : {"AudioNFSRGear1", "AudioNFSR", "AudioNFSRAkra1", "AudioNBLIPZX25"}) {
    const PlayerRow& row = catalogue.Player(name);
    for (std::size_t step = 1; step < row.rpm.size(); ++step) {
      // A time rounded to float can land just before its step: 0.7 becomes about 0.69999999.
      // StepAt has to absorb that error, yet still put a time 0.1 ms early in the previous step.
      EXPECT_EQ(row.StepAt(static_cast<float>(row.SecondsAt(step))), step) << name;
      EXPECT_EQ(row.StepAt(row.SecondsAt(step) - 0.0001), step - 1) << name;
    }
  }
}

// A clip that ends early in its table runs out there, and one entered at the engine's speed runs
// out at once where that speed enters past its end: the machine goes on to the next state.
TEST(PlayerRow, AClipShortOfItsTableNamesTheSpeedsThatGoStraightToTheNextState) {
  const struct {
    std::string_view player;
    double seconds;
    std::string_view outcome;
  } cases[] = {
      {"AudioNSLI", 4, "from 7500 rpm up the rise goes straight to the limiter"},
      {"AudioNSLI", 7.2, ""},
      {"AudioNFSI1", 2e-5,
       "the free-spin rise is never heard, and the engine goes straight to the limiter"},
      {"AudioNBLIP", 0.2, "from 3900 rpm up a blip goes straight to the limiter"},
      {"AudioNSLIGear1Drag1", 2, "from 6650 rpm up the rise in gear goes straight to the limiter"},
      {"AudioNFSR", 0.3, "below 7550 rpm the fall goes straight to idle"},
      {"AudioNFSR", 0.05, "the fall is never heard, and the engine goes straight to idle"},
      // Played from their beginnings.
      {"AudioNFSR15000", 0.5, "below 10000 rpm the top fall goes straight to idle"},
      {"AudioNBLIPC7500", 1, "below 4000 rpm the coast-down goes straight to idle"},
      {"AudioNBLIPC3000", 1e-4,
       "the coast-down is never heard, and the engine goes straight to idle"},
      {"AudioNBLIP", 1e-4, "a blip is never heard, and the engine goes straight to the limiter"},
      {"AudioIdling", 0.1, ""},
  };
  // AudioNSLI is entered at 6.5 s for 14299 rpm, past the end of a 4 s clip, but at 1.0 s for 2000
  // rpm, so the outcome names a speed between them, 7500. AudioNFSR is entered no earlier than 0.1
  // s, so a clip of 0.05 s is never heard.
  for (const auto& [player, seconds, outcome] : cases) {
    EXPECT_EQ(catalogue.FindPlayer(player)->ShortClipOutcome(seconds), outcome)
        << player << " " << seconds;
  }
}

}  // namespace
}  // namespace motorhum
