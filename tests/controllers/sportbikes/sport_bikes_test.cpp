// Where the sport bikes differ from each other.
#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "controllers/common/engine_controller.h"
#include "presentation/rpm_needle.h"
#include "support/drive.h"

namespace motorhum {
namespace {

using enum SoundState;

// Reads the gauge through the const base class, whichever bike the drive has open. The callers ask
// for it again at each check and keep no reference, so they see the current frame.
const Gauge& GaugeOf(Drive& drive) {
  return static_cast<const EngineController&>(drive.probe()).gauge();
}

TEST(SportBikes, AReleaseTakesTheBandOfItsSpeedUpToTheBandsLastRpm) {
  // From the 3000 coast-down upwards, and then the top fall.
  const struct {
    std::string tag;
    std::string set;
    std::vector<int> last_rpm;
  } bikes[] = {
      {"ZX10", "0", {3000, 4100, 5000, 5600, 6200, 6800, 10000}},
      {"ZX10", "1", {3000, 4100, 5000, 5600, 6200, 6800, 10000}},
      {"ZX25", "0", {3000, 4100, 5000, 6000, 8000, 10000, 14000}},
      {"ZX25", "1", {3000, 4100, 5000, 6000, 8000, 10000, 13999}},
      {"H2", "0", {3100, 4100, 5500, 7000, 10100}},
      {"H2", "1", {3100, 4100, 5500, 7000, 10100}},
      {"STriple", "0", {3500, 4100, 5200, 6200, 8000, 10000}},
      {"STriple", "1", {3500, 4100, 5200, 6200, 8000, 10000}},
      {"CB400", "0", {3000, 4000, 5000, 6000, 9500}},
      {"CB400", "1", {3000, 4000, 5000, 6000, 9500}},
  };
  // Both edges of a band are tried. For the H2, releases from 2001 and 3100 must give the 3000
  // coast-down, 3101 and 4100 the state after it, and so on up to 10100; 10101 must give the top
  // fall. An edge that moves by a single rpm therefore fails.
  for (const auto& [tag, set, last_rpm] : bikes) {
    Drive drive("MotorhumScene-" + tag);
    drive.Press("set-" + set);
    drive.StartEngine();
    const auto state_from = [&](int rpm) {
      drive.ReleaseFrom(rpm);
      return Code(drive.engine().itrate);
    };
    // The walk counts upwards from this code, so it relies on the coast-down states having
    // consecutive codes in order of speed. A state inserted between them would shift the later
    // expectations.
    int code = Code(kCoastDown3000);
    int first = 2001;
    for (const int last : last_rpm) {
      EXPECT_EQ(state_from(first), code) << tag << set << " at " << first;
      // The code is raised only after the second edge has been compared, so both edges of a band
      // are held to the same state.
      EXPECT_EQ(state_from(last), code++) << tag << set << " at " << last;
      // The next band begins one rpm above the last, which leaves no speed between two bands
      // unassigned.
      first = last + 1;
    }
    EXPECT_EQ(state_from(first), Code(kTopFall)) << tag << set;
  }
}

TEST(SportBikes, EachLimiterBouncesBetweenItsOwnSpeeds) {
  const struct {
    std::string tag;
    std::string set;
    std::set<int> speeds;
  } bikes[] = {{"ZX25", "0", {15000, 16000}},
               {"ZX25", "1", {14000, 15000}},
               {"STriple", "1", {11000, 12000}}};
  for (const auto& [tag, set, speeds] : bikes) {
    Drive drive("MotorhumScene-" + tag);
    drive.Press("set-" + set);
    drive.StartEngine();
    drive.Slide("throttle", 100);
    ASSERT_TRUE(drive.WaitFor(kLimiter));
    std::set<int> seen;
    for (int frame = 0; frame < 20; ++frame, drive.Step()) seen.insert(drive.engine().rpm1);
    // Equality of the sets demands both speeds and rules out others: a limiter stuck at one of
    // them, or passing through a value in between, fails.
    EXPECT_EQ(seen, speeds) << tag << set;
  }
}

TEST(ZX25, TheRiseBridgesABlipWhoseLayersAllStartLate) {
  Drive drive("MotorhumScene-ZX25");
  // The road is used because it adds no reverberation, going by the ZX10's test, and an echo could
  // otherwise cover a gap between the layers.
  drive.Press("road");
  drive.StartEngine();
  drive.Drag("throttle", 12, 0.2);
  ASSERT_TRUE(drive.WaitUntil([&] { return drive.engine().rpm1 >= 8000; }));
  drive.Slide("throttle", 100);
  ASSERT_EQ(drive.engine().itrate, kBlip);
  // The loop ends by itself when the blip does. On each frame of it the last 0.03 s must be
  // audible, so a short silence before the late layers come in is caught, as an average over the
  // whole blip would not do.
  for (; drive.engine().itrate == kBlip; drive.Step()) ASSERT_GT(drive.RecentLoudness(0.03), 0.001);
}

TEST(H2, TheSuperchargerChirpsByTheSpeedOfTheReleaseUntilTheEngineStops) {
  Drive drive("MotorhumScene-H2");
  drive.StartEngine();
  // With the supercharger still switched off, the release must stay without its chirp; the same
  // speed chirps below once it is on.
  drive.ReleaseFrom(4500);
  EXPECT_FALSE(drive.IsSounding("AudioSuperChargerBlipC4000H2"));

  drive.Press("supercharger");
  // The speeds lie at the band edges: 4500 is the last for the C4000 chirp, 4501 takes the C6000
  // one, and 6001 is already in the band of the C15000 one.
  for (const auto& [rpm, chirp] : {std::pair{4500, "AudioSuperChargerBlipC4000H2"},
                                   std::pair{4501, "AudioSuperChargerBlipC6000H2"},
                                   std::pair{6001, "AudioSuperChargerBlipC15000H2"}}) {
    // The chirp must be silent before the release, or one still sounding from earlier would let
    // the next check pass.
    EXPECT_FALSE(drive.IsSounding(chirp));
    drive.ReleaseFrom(rpm);
    EXPECT_TRUE(drive.IsSounding(chirp));
  }
  drive.Press("start");
  EXPECT_THAT(drive.Sounding(), testing::Not(testing::Contains(testing::HasSubstr("Charger"))));
}

// The sweep's own restart is held by the table below; this holds where a key turned off in
// mid-sweep and on again leaves the console.
TEST(H2, AKeyTurnedOffInMidSweepAndOnAgainEndsOnTheIdle) {
  Drive drive("MotorhumScene-H2");
  drive.Tap("key");
  // After 1.2 s the sweep is still running when the key goes off. StartEngine then turns the key
  // on again, and the three seconds after it give the console time to end its startup and show the
  // idle reading.
  drive.Wait(1.2);
  drive.Tap("key");
  drive.StartEngine();
  drive.Wait(3);
  EXPECT_EQ(drive.engine().iconsolestartup, 0);
  EXPECT_EQ(GaugeOf(drive).readout, 1000);
}

// A key-on while a sweep runs starts the sweep over: the old one stops where it is, and the needle
// waits out the new one's delay before it moves again.
TEST(SportBikes, AKeyOnDuringASweepStopsItAndSweepsAfresh) {
  for (const char* tag : {"ZX10", "H2", "STriple"}) {
    SCOPED_TRACE(tag);
    Drive drive(std::string("MotorhumScene-") + tag);
    const EngineState& engine = drive.engine();
    drive.Tap("key");
    ASSERT_TRUE(drive.WaitUntil([&] { return engine.rpmi > 5000; }, 2));
    // The first tap turns the key off and the second turns it on, with no wait in between. The
    // speed held is read only after both, since that is where the old sweep must have stopped.
    drive.Tap("key");
    drive.Tap("key");
    const int held = engine.rpmi;
    bool moved = false;
    for (const double end = drive.time() + 0.9; drive.time() < end; drive.Step()) {
      // The result is gathered over all the steps, so a needle that moved and came back to the
      // same value is still noticed.
      moved = moved || engine.rpmi != held;
    }
    EXPECT_FALSE(moved);
    EXPECT_TRUE(drive.WaitUntil([&] { return engine.iconsolestartup == 0; }, 3));
  }
}

// A sweep that leaving cut short does not outlast its scene: on the next visit the needle reads
// the engine, which is off, and then follows it up.
TEST(SportBikes, TheNeedleFollowsTheEngineAfterASweepCutShortByLeaving) {
  for (const char* tag : {"H2", "ZX25", "STriple"}) {
    SCOPED_TRACE(tag);
    const std::string scene = std::string("MotorhumScene-") + tag;
    Drive drive(scene);
    drive.Tap("key");
    ASSERT_TRUE(drive.WaitUntil([&] { return drive.engine().rpmi > 5000; }, 2));
    // The bike is left by the back button while the sweep is above 5000, so the sweep never gets
    // to clear iconsolestartup by running to its end.
    drive.Tap("back");
    drive.Open(scene);
    EXPECT_EQ(drive.engine().iconsolestartup, 0);

    const RPMNeedle* needle = nullptr;
    // The needle is looked up after the scene has been opened again, because it belongs to that
    // scene's objects. The pointer stays null if there is none, and the assertion then stops the
    // test before it is used.
    drive.world().root().ForEach<RPMNeedle>([&](const RPMNeedle& each) { needle = &each; });
    ASSERT_NE(needle, nullptr);
    drive.Wait(0.5);
    EXPECT_EQ(needle->degrees(), 0);
    drive.Tap("key");
    drive.Wait(3);  // for the new sweep, which the needle shows while it runs
    drive.Tap("start");
    ASSERT_TRUE(drive.WaitUntil([&] { return drive.engine().istart == RunPhase::kRunning; }));
    const float at_idle = needle->degrees();
    drive.Slide("throttle", 100);
    ASSERT_TRUE(drive.WaitUntil([&] { return drive.engine().rpm1 > 7000; }));
    // The angle is compared with the one at idle, so the test holds the needle to following the
    // engine without fixing the dial's zero or scale.
    EXPECT_GT(needle->degrees() - at_idle, 60);
  }
}

TEST(SpeedTriple, OpensOnTheAkra1SetAndHasAStarterForEach) {
  Drive drive("MotorhumScene-STriple");
  EXPECT_EQ(drive.probe().sound_set(), 1);
  drive.Tap("key");
  // The starter must still sound 0.04 s before its length is up and be silent 0.02 s after it: for
  // 1.1 s that means heard at 1.06 and gone at 1.12.
  for (const auto& [starter, seconds] :
       {std::pair{"AudioStartingSTripleAkra1", 1.1}, std::pair{"AudioStartingSTriple", 1.2}}) {
    drive.Press("start");
    drive.Wait(seconds - 0.04);
    EXPECT_TRUE(drive.IsSounding(starter));
    drive.Wait(0.06);
    EXPECT_FALSE(drive.IsSounding(starter));
    // The engine is stopped before the set is changed, as a set is not taken while it runs. The
    // second round then starts with set 0 and its own starter.
    drive.Press("start");
    drive.Press("set-0");
  }
}

TEST(CB400, AColdStartTakesUpToThreePressesAndAWarmOneTakesOne) {
  std::set<int> cold;
  // The seed decides whether a press catches, so twelve fixed seeds give the same mix of hits and
  // misses on each run. Between them they must need one, two and three presses, and never more.
  for (std::uint64_t seed = 0; seed < 12; ++seed) {
    Drive drive("MotorhumScene-CB400", {.world = {.seed = seed}});
    const auto presses = [&] {
      int count = 0;
      // The limit of nine ends the loop if the engine never catches, and the count then fails the
      // expectation.
      for (; drive.engine().itrate == kOff && count < 9; ++count) drive.Press("start");
      return count;
    };
    drive.Tap("key");
    cold.insert(presses());
    // The stop after 11 s also writes the running time to the preferences. From then on the engine
    // counts as warm, and one press must do whatever the seed.
    drive.Wait(11);
    drive.Press("start");
    EXPECT_NEAR(drive.world().preferences().GetFloat("CB400startedtime"), 11, 0.1);
    EXPECT_EQ(presses(), 1);
  }
  EXPECT_THAT(cold, testing::ElementsAre(1, 2, 3));
}

TEST(CB400, TheWarmUpClockRunsOnThroughStopsFromTheFirstCatch) {
  // A seed for which the first press misses. The assertion below makes sure of it, since with a
  // catch at once the clock from the first press and the one from the catch would read the same.
  Drive drive("MotorhumScene-CB400", {.world = {.seed = 2}});
  Preferences& prefs = drive.world().preferences();
  drive.Tap("key");
  // Two seconds after each miss, so that the clock from the first press would be ahead.
  int presses = 0;
  for (; drive.engine().itrate == kOff && presses < 9; ++presses) {
    if (presses > 0) drive.Wait(2);
    drive.Press("start");
  }
  ASSERT_GT(presses, 1);
  drive.Wait(3);
  drive.Press("start");
  EXPECT_NEAR(prefs.GetFloat("CB400startedtime"), 3, 0.1);

  // Cold, it took 0.65 s; now at 11 s it catches at the first press and idles after 0.35 s.
  drive.Wait(8);
  drive.Press("start");
  EXPECT_EQ(drive.engine().itrate, kIdle);
  drive.Wait(0.3);
  EXPECT_FALSE(drive.IsSounding("AudioIdlingI4"));
  drive.Wait(0.1);
  EXPECT_TRUE(drive.IsSounding("AudioIdlingI4"));

  // The clock has gone on while the engine stood still: 3 s of running, 8 s stopped, then 0.3, 0.1
  // and 1.6 s running add up to 13.
  drive.Wait(1.6);
  drive.Press("start");
  EXPECT_NEAR(prefs.GetFloat("CB400startedtime"), 13, 0.1);
  // Turning the key off and on again sets the warm-up clock back to zero.
  drive.Tap("key");
  drive.Tap("key");
  drive.Step();
  EXPECT_EQ(prefs.GetFloat("CB400startedtime"), 0);
}

// A press that misses while an earlier start still turns its starter stalls that start too, so
// that no throttle wakes it and, whatever the order of the presses, the key off leaves it silent.
TEST(CB400, NeverRunsWithItsKeyOff) {
  const struct {
    std::string_view presses;
    std::uint64_t seed;  // one that gives the presses the catches and misses that `states` shows
    std::string_view script;
    std::vector<std::pair<double, SoundState>> states;
  } cases[] = {
      {"a catch, and a space press that misses during its starter",
       4,
       "6 press start\n8 press start\n10 press start\n10.2 key space down\n10.25 key space up\n"
       "13 tap key\n",
       {{6.1, kIdle}, {8.1, kOff}, {10.1, kIdle}, {10.3, kOff}}},
      {"that, and the button then catching",
       4,
       "6 press start\n8 press start\n10 press start\n10.2 key space down\n10.25 key space up\n"
       "11 press start\n13 tap key\n",
       {{10.3, kOff}, {11.1, kIdle}, {12.9, kIdle}}},
      {"that, and the throttle then opened wide",
       4,
       "6 press start\n8 press start\n10 press start\n10.2 key space down\n10.25 key space up\n"
       "11 slide throttle 100\n12 lift\n13 tap key\n",
       {{10.1, kIdle}, {10.3, kOff}, {11.05, kOff}, {11.55, kOff}, {12.9, kOff}}},
      {"a catch, and a space press that catches again during its starter",
       8,
       "6 press start\n8 press start\n10 press start\n10.2 key space down\n10.25 key space up\n"
       "13 tap key\n",
       {{6.1, kIdle}, {8.1, kOff}, {10.1, kIdle}, {10.3, kIdle}, {12.9, kIdle}}},
      {"a missed press", 0, "6 press start\n13 tap key\n", {{6.1, kOff}}},
      {"a key off while the starter turns", 4, "6 press start\n6.2 tap key\n", {{6.1, kIdle}}},
  };
  for (const auto& [presses, seed, script, states] : cases) {
    SCOPED_TRACE(presses);
    Drive drive({.world = {.seed = seed}});
    // The common start and end are put around each script by joining text, so a script must close
    // its last line with a line break. With the end at 16, the cases that turn the key off at 13
    // have three seconds in which to fall silent.
    drive.Play("0 scene MotorhumScene-CB400\n0.5 tap key\n" + std::string(script) + "16 end\n");
    for (const auto& [at, state] : states) {
      const double time = at;  // clang-tidy 14 cannot take a structured binding into a lambda
      // The trace has one row per moment recorded, so a state is checked in the first row at or
      // after the time given.
      const auto row = std::ranges::find_if(
          drive.trace(), [&](const TraceRow& each) { return each.time >= time; });
      ASSERT_NE(row, drive.trace().end());
      EXPECT_EQ(row->engine->itrate, Code(state)) << "at " << time;
    }
    EXPECT_EQ(drive.engine().itrate, kOff);
    EXPECT_THAT(drive.Sounding(), testing::IsEmpty());
  }
}

// It goes out as the idle comes in, each time.
TEST(CB400, OnlyTheBmsTopFallStopsAtTheIdleReturn) {
  for (const auto& [set, top_fall, stops] : {std::tuple{"0", "AudioNFSR15000I4", true},
                                             std::tuple{"1", "AudioNFSRI415000Akra1", false}}) {
    Drive drive("MotorhumScene-CB400");
    drive.Press(std::string("set-") + set);
    drive.StartEngine();
    // Two rounds show that the stop is not used up by the first top fall.
    for (int time = 0; time < 2; ++time) {
      drive.ReleaseFrom(12000);
      ASSERT_EQ(drive.engine().itrate, kTopFall);
      ASSERT_TRUE(drive.WaitFor(kIdle));
      const double idle_return = drive.time();
      drive.Wait(0.1);
      EXPECT_TRUE(drive.IsSounding(top_fall)) << set;
      // The window reaches from just before the idle's return to just after it, and must not be
      // silent, so the change from one recording to the other leaves no hole.
      EXPECT_GT(drive.Loudness(idle_return - 0.05, idle_return + 0.1), 0.01) << set;
      // This makes 0.25 s after the return: the top fall of set 0, still heard at 0.1 s, must now
      // be gone, while that of set 1 plays on.
      drive.Wait(0.15);
      EXPECT_EQ(drive.IsSounding(top_fall), !stops) << set;
    }
  }
}

TEST(CB400, TheLampsKeepTheHighestSpeedReachedWhileBarAndDigitsFallBack) {
  Drive drive("MotorhumScene-CB400");
  drive.StartEngine();
  drive.ReleaseFrom(9000);
  ASSERT_TRUE(drive.WaitFor(kIdle));
  // The gauge is read only once the engine is back at idle, so the lamps' figure can come only
  // from the earlier peak, while bar and digits have already come down to 1000.
  EXPECT_EQ(GaugeOf(drive).lamps_rpm, 8800);
  EXPECT_EQ(GaugeOf(drive).segments, 1);
  EXPECT_EQ(GaugeOf(drive).readout, 1000);
}

}  // namespace
}  // namespace motorhum
