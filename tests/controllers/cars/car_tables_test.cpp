// The numbers in which the performance cars differ, read back through their scenes.
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "controllers/cars/car_drive.h"
#include "controllers/common/fill_console.h"

namespace motorhum {
namespace {

using enum SoundState;
using testing::ElementsAre;
using testing::ElementsAreArray;

std::string SetButton(int set) { return "set-" + std::to_string(set); }

// Set 0 is where a new drive begins, so it needs no press.
void Choose(CarDrive& drive, int set) {
  if (set != 0) drive.Press(SetButton(set));
}

TEST(CarBands, AReleaseTakesTheBandOfItsSpeedUpToTheBandsLastRpm) {
  // From the 3000 coast-down upwards, and then the top fall.
  const struct {
    std::string tag;
    std::vector<int> sets;
    // The last speed of each band, inclusive and ascending; the next band starts one rpm higher.
    // Cars have three to five bands, and anything above the last is the top fall.
    std::vector<int> last_rpm;
  } cars[] = {
      {"GTRR35", {0, 1, 2}, {3000, 4000, 5800, 6599}},
      {"Aventador", {0, 2}, {3000, 4000, 5800, 6599}},
      {"Aventador", {1}, {3000, 3900, 5500, 6600, 7000}},
      {"Ferrari488", {0, 2}, {3000, 4000, 5800, 6599}},
      {"Ferrari488", {1}, {3000, 3900, 5500, 6600, 7000}},
      {"Supra", {0}, {2999, 4999, 5999, 6499, 7499}},
      {"Supra", {1}, {3000, 3900, 5500, 6600, 7000}},
      {"Supra", {2}, {2999, 4999, 5999, 6499}},
      {"Hellcat", {0, 2}, {3500, 4500, 4999}},
      {"Hellcat", {1}, {3500, 4500, 5200, 5899}},
      {"Mustang", {0, 1, 2}, {3500, 4000, 5400, 6499}},
      {"GTRR34", {0, 1}, {3000, 4800, 5800, 6499}},
      {"CorvetteZR1", {0, 1}, {3500, 4000, 5200, 6599}},
      {"S1000RR", {0}, {3000, 4100, 5000, 6000, 7999}},
  };
  for (const auto& [tag, sets, last_rpm] : cars) {
    for (const int set : sets) {
      SCOPED_TRACE(tag + " " + SetButton(set));
      CarDrive drive(tag);
      Choose(drive, set);
      drive.StartEngine();
      // Releases from a speed and gives the state's number. The same drive serves all the bands of
      // a set, one release after another.
      const auto state_from = [&](int rpm) {
        drive.ReleaseFrom(rpm);
        return Code(drive.engine().itrate);
      };
      // Tries both ends of each band. For the GTRR35 these are 2201 and 3000, 3001 and 4000, 4001
      // and 5800, 5801 and 6599, then 6600 for the top fall. It relies on the coast-down states
      // having consecutive codes in order of speed, starting at kCoastDown3000.
      int code = Code(kCoastDown3000);
      int first = 2201;  // any lower, and the engine is back at idle within the frame
      for (const int last : last_rpm) {
        EXPECT_EQ(state_from(first), code) << first;
        // The code moves on only after both ends of the band are checked; the macro evaluates its
        // arguments once.
        EXPECT_EQ(state_from(last), code++) << last;
        first = last + 1;
      }
      EXPECT_EQ(state_from(first), Code(kTopFall));
    }
  }
}

TEST(CarBands, EachAddsItsOwnWhistleCrackleAndFlames) {
  const struct {
    std::string tag;
    int set;
    int rpm;
    bool whistle;
    // An empty text means that no crackle may be heard at all, since the search then matches the
    // bare "AudioScriptCrackle".
    std::string crackle;  // how its name begins, after "AudioScriptCrackle"
    int flames;
  } releases[] = {
      {"GTRR35", 0, 7000, true, "8000R35", 0},
      {"GTRR35", 1, 5000, true, "", 0},
      {"GTRR35", 0, 2800, false, "", 0},
      {"Aventador", 0, 7000, false, "8000", 2},
      {"Aventador", 2, 6000, true, "8000", 2},
      {"Aventador", 1, 6000, false, "", 0},
      {"Supra", 2, 7000, false, "8000Aventador", 2},
      {"Hellcat", 0, 4600, true, "", 0},
      {"Hellcat", 1, 4600, false, "", 0},
      {"Ferrari488", 0, 6000, true, "8000", 2},
      {"GTRR34", 1, 6000, true, "8000R34", 0},
      {"CorvetteZR1", 1, 3800, true, "", 0},
      {"Mustang", 0, 6000, false, "6000S1000RR", 4},
      {"Mustang", 2, 2800, false, "", 0},
      {"S1000RR", 0, 3500, false, "4000S1000RR", 4},
  };
  for (const auto& [tag, set, rpm, whistle, crackle, flames] : releases) {
    SCOPED_TRACE(testing::Message() << tag << " " << set << " at " << rpm);
    CarDrive drive(tag, {"sport"});
    Choose(drive, set);
    // The press is left out for cars whose screen has no such button.
    if (drive.world().ui().Find("turbo")) drive.Press("turbo");
    drive.StartAndSettle();
    drive.ReleaseFrom(rpm);
    // Counting the flames runs the drive on by 0.5 s, so the whistle and the crackle are checked
    // half a second after the release and must still be sounding then.
    EXPECT_EQ(drive.CountFlames(0.5), flames);
    EXPECT_EQ(drive.IsSounding("AudioScriptTurbo"), whistle);
    EXPECT_EQ(drive.Hear("AudioScriptCrackle" + crackle, 0.1).size(), crackle.empty() ? 0 : 1);
  }
}

TEST(CarLimiters, EachSetEntersAtItsOwnSpeedAndLeapsToItsClamp) {
  const struct {
    std::string tag;
    int set;
    int entered_from;  // the first speed of the rise at or above the limit
    // Where the speed goes on entry. This is not always upwards: the Ferrari488's set 1 enters
    // from 7190 and drops to 7000.
    int clamp;
  } limiters[] = {
      {"GTRR35", 0, 6220, 7400},  {"Aventador", 1, 8000, 8500}, {"Aventador", 2, 6200, 7400},
      {"Supra", 0, 8000, 8000},   {"Supra", 2, 6200, 7400},     {"Hellcat", 0, 5200, 5200},
      {"Hellcat", 1, 5920, 6000}, {"Hellcat", 2, 6200, 7400},   {"Ferrari488", 1, 7190, 7000},
      {"Mustang", 0, 7400, 7400}, {"GTRR34", 1, 6650, 7400},    {"CorvetteZR1", 1, 6560, 7400},
      {"S1000RR", 0, 7800, 8500},
  };
  for (const auto& [tag, set, entered_from, clamp] : limiters) {
    SCOPED_TRACE(tag + " " + SetButton(set));
    CarDrive drive(tag);
    Choose(drive, set);
    drive.StartEngine();
    drive.RiseTo(3000);
    int highest = 0;
    // Read before each step, so it ends as the last speed seen while still rising. If the rise was
    // already over, it stays 0 and fails the range below.
    for (; drive.engine().itrate == kRise; drive.Step()) highest = drive.engine().rpm1;
    EXPECT_EQ(drive.engine().rpm1, clamp);
    // The last rising speed must lie below the entry speed by at most 250 rpm: for 6220, between
    // 5970 and 6219.
    EXPECT_THAT(entered_from - highest, testing::AllOf(testing::Gt(0), testing::Le(250)));
  }
}

TEST(CarStarts, EachIdlesAfterItsOwnStarterTime) {
  const struct {
    std::string tag;
    int set;
    double seconds;
  } starts[] = {{"GTRR35", 2, 2.4}, {"Aventador", 0, 2},     {"Supra", 1, 2.8},
                {"Hellcat", 2, 0},  {"Ferrari488", 1, 3.1},  {"Mustang", 2, 2.41},
                {"GTRR34", 1, 2.5}, {"CorvetteZR1", 1, 2.4}, {"S1000RR", 0, 1.5}};
  for (const auto& [tag, set, seconds] : starts) {
    CarDrive drive(tag);
    Choose(drive, set);
    drive.Tap("key");
    drive.Tap("start");
    // Each pass of the loop below runs at least one step, so time moves on even with so short a
    // window. The 5 s bound makes an engine that never idles fail the comparison instead of
    // hanging the test.
    const double pressed = drive.time();
    while (drive.Hear("Idling", 0.001).empty() && drive.time() < pressed + 5) continue;
    EXPECT_NEAR(drive.time() - pressed, seconds, 0.06) << tag;
  }
}

TEST(CarBlips, EachNeedsItsOwnStab) {
  const struct {
    std::string tag;
    float from;  // reached gently, with the engine still idling or barely rising
    // The end points lie half a percent to either side of the needed jump. From 20, the Mustang
    // rises at 29.5 (a jump of 9.5) and blips at 30.5 (10.5); the GTRR35 changes between 14.5 and
    // 15.5.
    float rise;
    float blip;
  } stabs[] = {{"Mustang", 20, 29.5F, 30.5F}, {"GTRR34", 20, 29.5F, 30.5F},
               {"GTRR35", 20, 34.5F, 35.5F},  {"CorvetteZR1", 15, 29.5F, 30.5F},
               {"S1000RR", 0.5F, 10, 11},     {"Aventador", 0.5F, 15, 16}};
  for (const auto& [tag, from, rise, blip] : stabs) {
    for (const auto& [to, state] : {std::pair(rise, kRise), std::pair(blip, kBlip)}) {
      CarDrive drive(tag);
      drive.StartEngine();
      drive.Drag("throttle", from, 0.5);
      drive.Slide("throttle", to);
      EXPECT_EQ(drive.engine().itrate, state) << tag << " to " << to;
    }
  }
}

TEST(CarBlips, TheSupraLetsItsTargetRunFurtherAheadThanTheAventador) {
  for (const auto& [tag, state] : {std::pair("Aventador", kBlip), std::pair("Supra", kRise)}) {
    CarDrive drive(tag);
    drive.StartEngine();
    // Half throttle spread over 0.1 s instead of set in one move: the Aventador takes it for a
    // blip, the Supra still for a rise.
    drive.Drag("throttle", 50, 0.1);
    EXPECT_EQ(drive.engine().itrate, state) << tag;
  }
}

TEST(CarBlips, NoneStartsAboveTheCarsCap) {
  const std::map<std::string, int> caps = {{"GTRR35", 4499}, {"Mustang", 5499}, {"Supra", 6499}};
  for (const auto& [tag, cap] : caps) {
    // For the GTRR35, a full stab from 4049 must blip and one from 4500 must not.
    for (const auto& [rpm, blips] : {std::pair(cap - 450, true), std::pair(cap + 1, false)}) {
      CarDrive drive(tag);
      drive.StartEngine();
      drive.RiseTo(rpm);
      drive.Slide("throttle", 100);
      EXPECT_EQ(drive.engine().itrate == kBlip, blips) << tag << " at " << rpm;
    }
  }
}

TEST(FillConsole, AnIdlingEngineShowsAStepLessThanOneThatRevs) {
  EXPECT_EQ(EngineFill(0, RevMode::kIdle), 0.025F);
  EXPECT_EQ(EngineFill(899, RevMode::kRevving), 0);
  EXPECT_EQ(EngineFill(2000, RevMode::kIdle), 0.1F);
  EXPECT_EQ(EngineFill(2000, RevMode::kRevving), 0.125F);
  // One rpm more than the idle reading at 2000 and the fill is a step higher, so 2000 is the last
  // speed of its step.
  EXPECT_EQ(EngineFill(2001, RevMode::kIdle), 0.15F);
}

// What the gauge shows in the next `seconds`, each reading once.
template <typename Read>
auto Readings(CarDrive& drive, double seconds, Read read) {
  // Drops only repeats that follow each other, so a value passed on the way up appears again on
  // the way down. The first reading comes before any step and is the gauge as the caller left it.
  std::vector<decltype(read(drive.gauge()))> shown;
  for (const double end = drive.time() + seconds; drive.time() < end; drive.Step()) {
    if (shown.empty() || shown.back() != read(drive.gauge())) shown.push_back(read(drive.gauge()));
  }
  return shown;
}

TEST(FillConsole, SweepsAtTheKeyAndSettlesAtTheStart) {
  // Whole thousandths compare exactly where floats might not: a fill of 0.69 becomes 690.
  const auto fill = [](const Gauge& gauge) { return std::lround(gauge.fill * 1000); };
  CarDrive drive("S1000RR");
  drive.Tap("key");
  const auto sweep = Readings(drive, 2.5, fill);
  EXPECT_EQ(std::ranges::max(sweep), 690);
  EXPECT_EQ(sweep.back(), 0);

  drive.Tap("start");
  EXPECT_THAT(Readings(drive, 3, fill), ElementsAre(0, 70, 100, 175, 190, 210, 230, 260, 290, 310,
                                                    330, 310, 290, 260, 230, 210, 100));
}

TEST(FillConsole, TheSweepAndTheSettleKeepTheirTimeThoughTheirTicksAreNoWholeFrames) {
  CarDrive drive("GTRR35");
  drive.Tap("key");
  // Brackets the end of the sweep between 1.55 s and 1.65 s, so ticks rounded up to whole frames
  // would overrun it.
  drive.Wait(1.55);
  EXPECT_GT(drive.gauge().fill, 0);
  drive.Wait(0.1);
  EXPECT_EQ(drive.gauge().fill, 0);

  // A settle that ran on would make the gauge flicker against the running engine's own reading.
  drive.Tap("start");
  drive.Wait(1.95);
  EXPECT_THAT(Readings(drive, 1, [](const Gauge& gauge) { return gauge.fill; }), ElementsAre(0.1F));
}

// Up to its top and back to 0, once.
testing::AssertionResult IsOneSweep(const std::vector<long>& shown, long top) {
  // Takes the first maximum, then wants no fall before it and no rise after it. With a top of 690,
  // the readings 0, 300, 690, 300, 0 pass, while 0, 300, 0, 690, 0 fail. The list must not be
  // empty.
  const auto peak = std::ranges::max_element(shown);
  if (*peak == top && std::is_sorted(shown.begin(), peak) &&
      std::is_sorted(peak, shown.end(), std::greater<>()) && shown.back() == 0) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << testing::PrintToString(shown);
}

// A stop ends the settle, and a new sweep or settle takes over from one that still runs, so the
// gauge never shows two at once, nor one after the stop.
TEST(FillConsole, ASweepOrASettleCutShortLeavesOnlyTheNextWholeRun) {
  const auto fill = [](const Gauge& gauge) { return std::lround(gauge.fill * 1000); };
  // Ends on a start just pressed, with the engine stopped 4 s before, so the caller's next
  // readings begin with a new settle.
  const auto start_and_stop = [](CarDrive& drive) {
    drive.Tap("start");
    drive.Wait(3);
    drive.Tap("start");
    drive.Wait(4);
    drive.Tap("start");
  };
  for (const char* tag : {"GTRR35", "GTRR34", "Aventador"}) {
    SCOPED_TRACE(tag);
    // An undisturbed drive of the same car supplies the sweep's top and the settle's readings that
    // the interrupted one is measured against.
    CarDrive clean(tag);
    clean.Tap("key");
    const long top = std::ranges::max(Readings(clean, 2.5, fill));
    start_and_stop(clean);
    const auto settle = Readings(clean, 3, fill);
    // A settle with hardly any readings would make the comparison at the end pass too easily.
    ASSERT_GT(settle.size(), 3U);

    CarDrive drive(tag);
    drive.Tap("key");
    drive.Wait(1.3);
    // Off and on again, 1.3 s after the first key press, while the first sweep still runs.
    drive.Tap("key");
    drive.Tap("key");
    // The new sweep waits its second, as a first one does; the one it took over from is gone.
    EXPECT_EQ(Readings(drive, 0.95, fill).size(), 1U) << "a second key-on in mid-sweep";
    EXPECT_TRUE(IsOneSweep(Readings(drive, 1.6, fill), top)) << "a second key-on in mid-sweep";
    start_and_stop(drive);
    drive.Wait(0.6);
    drive.Tap("start");
    EXPECT_THAT(Readings(drive, 3, fill), ElementsAre(0)) << "a stop in mid-settle";
    drive.Wait(1);
    drive.Tap("start");
    drive.Wait(0.6);
    for (const bool down : {true, false}) {  // the space key starts it over
      drive.world().input().PostKey(Key::kSpace, down);
      drive.Step();
    }
    // From where the first left the gauge.
    const auto restarted = Readings(drive, 3, fill);
    // The first reading is skipped on both sides, because the cut-off settle left the gauge at
    // some other value than a fresh start does. From there on the two must match reading for
    // reading.
    EXPECT_THAT(std::vector(restarted.begin() + 1, restarted.end()),
                ElementsAreArray(settle.begin() + 1, settle.end()))
        << "a second start in mid-settle";
  }
}

TEST(Corvette, ItsDigitsFollowTheSweepAndTheEngineWithoutAGap) {
  // A readout without a value becomes -1, so a moment with no digits would appear in the list and
  // fail the match.
  const auto digits = [](const Gauge& gauge) { return gauge.readout.value_or(-1); };
  CarDrive drive("CorvetteZR1");
  drive.Tap("key");
  EXPECT_THAT(Readings(drive, 2.5, digits),
              ElementsAre(0, 1500, 2000, 2500, 3000, 3800, 4200, 4800, 5200, 6000, 6500, 6000, 5200,
                          4800, 4200, 3800, 3000, 2500, 2000, 1500, 1000, 0));

  drive.Tap("start");
  drive.Wait(3);
  EXPECT_EQ(drive.gauge().readout, 1500);
  // Speed of the release to the digits shown. Neighbours such as 4999 and 5000, or 7499 and 7500,
  // pin down where the digits change; they need not be near the speed, as 7499 shows 6500.
  const std::map<int, int> readouts = {{3200, 3500}, {4999, 5000}, {5000, 5200}, {5999, 6000},
                                       {6499, 6000}, {7499, 6500}, {7500, 7000}};
  for (const auto& [rpm, readout] : readouts) {
    drive.ReleaseFrom(rpm);
    EXPECT_EQ(drive.gauge().readout, readout) << rpm;
  }
}

}  // namespace
}  // namespace motorhum
