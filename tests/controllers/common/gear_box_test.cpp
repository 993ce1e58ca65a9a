#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <tuple>

#include <gmock/gmock.h>

#include "platform/audio/audio_source.h"
#include "players/rev/gear_player.h"
#include "support/drive.h"
#include "support/places.h"

namespace motorhum {
namespace {

using testing::ElementsAre;
using enum SoundState;

struct Gears : testing::Test {
  explicit Gears(const std::string& tag = "ZX10", const std::string& set = "0")
      : drive("MotorhumScene-" + tag) {
    drive.Press("set-" + set);
    drive.StartEngine();
    drive.Wait(2);
  }

  void HoldLaunch() {
    drive.Tap("gear-up");
    drive.Tap("launch");
    ASSERT_TRUE(drive.WaitUntil([&] { return engine.rpm1 == 8000; }, 1));
  }

  void PullAway(float throttle) {
    drive.Tap("gear-up");
    drive.Slide("throttle", throttle);
    ASSERT_TRUE(IsPullingInGear(engine.itrate));
  }

  // From wherever the engine is, back to the idle and up to the gear limiter in that gear, held
  // there for half a second.
  void OnTheGearLimiterIn(int gear, float throttle = 100) {
    drive.Slide("throttle", 0);
    drive.Lift();
    ASSERT_TRUE(drive.WaitFor(kIdle, 30));
    PullAway(throttle);
    for (int next = 2; next <= gear; ++next) {
      ASSERT_TRUE(drive.WaitFor(kGearLimiter));
      drive.Tap("gear-up");
    }
    ASSERT_TRUE(drive.WaitFor(kGearLimiter));
    drive.Wait(0.5);
  }

  bool CoastSounds() {
    return std::ranges::any_of(drive.Sounding(), [](const std::string& player) {
      return player.find("NFSRGear") != std::string::npos;
    });
  }

  void ExpectIdleIn(int gear) {
    ASSERT_TRUE(drive.WaitFor(gear == 0 ? kIdle : kGearIdle, 20));
    drive.Wait(3);
    EXPECT_EQ(engine.gear, gear);
    EXPECT_EQ(engine.rpm1, engine.rpmidling);
    EXPECT_THAT(drive.Sounding(), ElementsAre(testing::HasSubstr("Idling")));
  }

  Drive drive;
  const EngineState& engine = drive.engine();
};

struct GearedBike : Gears, testing::WithParamInterface<std::tuple<std::string, std::string>> {
  GearedBike() : Gears(std::get<0>(GetParam()), std::get<1>(GetParam())) {}
};

TEST_P(GearedBike, LaunchesGoesThroughFiveGearsAndCoastsBackToIdle) {
  ASSERT_NO_FATAL_FAILURE(HoldLaunch());
  drive.Slide("throttle", 100);
  drive.Wait(3);
  EXPECT_THAT(drive.Sounding(), ElementsAre("AudioLaunchCConst8000"));
  drive.Slide("clutch", 30);
  ASSERT_TRUE(drive.WaitUntil([&] { return IsPullingInGear(engine.itrate); }, 0.5));
  drive.Lift();

  for (int gear = 2; gear <= kTopGear; ++gear) {
    ASSERT_TRUE(drive.WaitUntil([&] { return engine.rpm1 >= 12500; }));
    const float speed = engine.bikespeed;
    drive.Tap("gear-up");
    EXPECT_EQ(engine.gear, gear);
    EXPECT_TRUE(IsPullingInGear(engine.itrate));
    EXPECT_NEAR(engine.bikespeed, speed, 8);
  }
  drive.Tap("gear-up");
  EXPECT_EQ(engine.gear, kTopGear);
  ASSERT_TRUE(drive.WaitFor(kGearLimiter));
  EXPECT_THAT(drive.Sounding(), ElementsAre("AudioNRevLimiterGear"));

  drive.Slide("throttle", 0);
  ASSERT_TRUE(drive.WaitFor(kGearCoast, 0.1));
  ExpectIdleIn(0);
}

INSTANTIATE_TEST_SUITE_P(Sets, GearedBike,
                         testing::Combine(testing::Values("ZX10", "ZX25", "H2", "STriple"),
                                          testing::Values("0", "1")));

struct EachGearedBike : Gears, testing::WithParamInterface<std::string> {
  EachGearedBike() : Gears(GetParam()) {}
};

// A rider who shifts only once the limiter cuts in still rides up through the gears.
TEST_P(EachGearedBike, AShiftUpAtTheLimiterPullsOnInTheNextGearAtTheRoadSpeed) {
  drive.Tap("gear-up");
  drive.Slide("throttle", 50);
  for (int gear = 2; gear <= kTopGear; ++gear) {
    ASSERT_TRUE(drive.WaitFor(kGearLimiter)) << "in gear " << gear - 1;
    const float speed = engine.bikespeed;
    drive.Tap("gear-up");
    EXPECT_EQ(engine.gear, gear);
    EXPECT_EQ(engine.itrate, GearRise(gear));
    EXPECT_EQ(engine.ivibrating, 0);
    EXPECT_THAT(drive.Sounding(),
                ElementsAre(testing::HasSubstr("NSLIGear" + std::to_string(gear))));
    EXPECT_LT(engine.rpm1, 14000) << "the rise leads, not the limiter's flicker";
    EXPECT_NEAR(engine.bikespeed, speed, 8);
  }
  ASSERT_TRUE(drive.WaitFor(kGearLimiter));
  drive.Tap("gear-down");
  EXPECT_EQ(engine.gear, kTopGear - 1);
  EXPECT_EQ(engine.itrate, kGearLimiter) << "a shift down at the limiter stays on it";
}

INSTANTIATE_TEST_SUITE_P(Bikes, EachGearedBike,
                         testing::Values("ZX10", "ZX25", "H2", "STriple", "ZX10Split", "Drag"));

TEST_F(Gears, NeutralIsLeftOnlyAtIdle) {
  drive.Slide("throttle", 100);
  drive.Press("gear-up");
  EXPECT_EQ(engine.gear, 0);
  drive.Lift();
  drive.Tap("start");
  drive.Tap("gear-up");
  EXPECT_EQ(engine.itrate, kOff);
}

TEST_F(Gears, DownToNeutralIdlesFromRestAndCoastsFromAPull) {
  drive.Tap("gear-up");
  drive.Tap("gear-down");
  EXPECT_EQ(engine.itrate, kIdle);

  PullAway(60);
  drive.Wait(1);
  drive.Press("gear-down");
  EXPECT_EQ(engine.itrate, kGearCoast);
  drive.Lift();
  ExpectIdleIn(0);
}

TEST_F(Gears, AShutThrottleEndsAPullAsSoonAsItIsPast3000) {
  PullAway(9);
  drive.Slide("throttle", 0);
  ASSERT_TRUE(drive.WaitFor(kGearCoast, 2));
  EXPECT_LT(engine.rpm1, 4500);
}

// The gap that a shift up opens below the throttle is no push, but a throttle that then moves up
// is, and a pull that starts afresh pushes hard as ever.
TEST_F(Gears, AfterAShiftUpOnlyAThrottleThatMovesUpTakesTheFullThrottleClip) {
  PullAway(50);
  ASSERT_TRUE(drive.WaitUntil([&] { return engine.rpm1 >= 9000; }, 5));
  drive.Tap("gear-up");
  EXPECT_TRUE(drive.Holds(GearRise(2), 0.2));
  drive.Slide("throttle", 100);
  EXPECT_EQ(engine.itrate, GearFullThrottle(2));

  drive.Slide("throttle", 0);
  ASSERT_TRUE(drive.WaitFor(kIdle, 30));
  ASSERT_NO_FATAL_FAILURE(HoldLaunch());
  drive.Slide("throttle", 100);
  drive.Wait(0.5);
  drive.Tap("gear-up");
  EXPECT_TRUE(drive.WaitFor(GearFullThrottle(2), 1)) << Code(engine.itrate);
}

TEST_F(Gears, AWaitingLaunchBlocksNoThrottleAndFiresInFirstGear) {
  drive.Tap("launch");
  drive.Slide("throttle", 100);
  EXPECT_EQ(engine.itrate, kBlip);
  drive.Lift();
  ExpectIdleIn(0);
  drive.Tap("gear-up");
  EXPECT_EQ(engine.irpm, RevMode::kLaunch);
}

TEST_F(Gears, ALaunchEndsAtIdleWhenFirstGearIsLeftOrTheThrottleIsShut) {
  HoldLaunch();
  drive.Tap("gear-down");
  ExpectIdleIn(0);

  HoldLaunch();
  drive.Slide("clutch", 30);
  ExpectIdleIn(1);
}

TEST_F(Gears, ASecondPressOfLaunchTakesBackOneThatIsDropping) {
  HoldLaunch();
  drive.Slide("clutch", 30);
  drive.Wait(0.1);
  drive.Slide("clutch", 0);
  ASSERT_LT(engine.rpm1, 8000);
  drive.Press("launch");
  drive.Wait(1);
  EXPECT_EQ(engine.irpm, RevMode::kLaunch);
  EXPECT_GE(engine.rpm1, 8000);
  EXPECT_TRUE(drive.IsSounding("AudioLaunchC8000"));
}

TEST_F(Gears, AClutchThatIsAlreadyOutEndsTheLaunchsClimb) {
  drive.Slide("clutch", 30);
  drive.Lift();
  drive.Tap("gear-up");
  drive.Press("launch");
  for (int frame = 0; frame < 60; ++frame, drive.Step()) ASSERT_EQ(engine.rpm1, engine.rpmidling);
}

TEST_F(Gears, AStopClearsGearSpeedAndLaunch) {
  PullAway(60);
  drive.Wait(1);
  drive.Press("launch");
  drive.Press("start");
  EXPECT_EQ(engine.gear, 0);
  EXPECT_EQ(engine.bikespeed, 0);
  EXPECT_THAT(drive.Sounding(), ElementsAre("AudioShutting"));

  drive.Slide("throttle", 0);
  drive.Press("start");
  drive.Wait(1);
  drive.Press("gear-up");
  ExpectIdleIn(1);
}

struct CoastingBike : Gears, testing::WithParamInterface<std::string> {
  CoastingBike() : Gears(GetParam()) {}
};

// At rest the coast hands over to the neutral idle, code 1, and fades out under it rather than
// stopping with a click.
TEST_P(CoastingBike, EndsInTheNeutralIdleAndFadesOutUnderIt) {
  PullAway(60);
  drive.Wait(1);
  drive.Slide("throttle", 0);
  ASSERT_TRUE(drive.WaitFor(kGearCoast, 1));
  drive.Wait(0.1);
  ASSERT_TRUE(CoastSounds());
  ASSERT_TRUE(drive.WaitUntil([&] { return engine.itrate != kGearCoast; }, 20));
  EXPECT_EQ(engine.itrate, kIdle);
  EXPECT_EQ(engine.gear, 0);
  drive.Wait(0.05);
  EXPECT_TRUE(CoastSounds());
  EXPECT_TRUE(drive.WaitUntil([&] { return !CoastSounds(); }, 1));
}

INSTANTIATE_TEST_SUITE_P(Controllers, CoastingBike,
                         testing::Values("ZX10", "H2", "Drag", "ZX10Split"));

// A shut throttle reads as a release for two frames, and so starts the coast twice; only the first
// acts, or every fade of the coast would run at twice its pace.
TEST_F(Gears, AReleaseStartsTheCoastsFadeOnce) {
  PullAway(100);
  ASSERT_TRUE(drive.WaitUntil([&] { return engine.rpm1 > 9000; }, 3));
  const AudioSource& coast = *drive.world().root().Find("AudioNFSRGear1")->Get<AudioSource>();
  drive.Slide("throttle", 0);
  ASSERT_TRUE(drive.WaitFor(kGearCoast, 0.1));
  drive.Wait(0.1);
  EXPECT_NEAR(coast.volume(), 0.6, 0.05);  // a tenth a frame, full in a sixth of a second
}

// Just below its top a throttle that stands still lets the coast in neutral run down until the
// speed falls far enough below it for a blip, and the coast's clip ends there.
TEST_F(Gears, ACoastInNeutralThatEndsInABlipTakesItsClipAlong) {
  PullAway(99);
  ASSERT_TRUE(drive.WaitUntil([&] { return engine.rpm1 >= 13500; }, 5));
  drive.Tap("gear-down");
  ASSERT_EQ(engine.itrate, kGearCoast);
  ASSERT_TRUE(drive.WaitUntil([&] { return engine.itrate != kGearCoast; }, 25));
  EXPECT_EQ(engine.itrate, kBlip);
  drive.Wait(0.5);
  EXPECT_FALSE(CoastSounds());
}

// A throttle held wide open answers from the coast in gear, whichever way the coast began: a shift
// down to neutral under load, or a dip of the finger for one frame on the gear limiter.
struct GearedScene {
  std::string tag;
  // The least dip that lets go of the limiter at 15000 rpm.
  float dip = 1;
  // Where the limiter takes over in neutral.
  int neutral_limiter = 14000;
};

void PrintTo(const GearedScene& scene, std::ostream* out) { *out << scene.tag; }

const GearedScene kGearedScenes[] = {
    {"ZX10"},      {"ZX25", 7, 16000}, {"H2"},          {"STriple", 1, 10000},
    {"ZX10Split"}, {"Drag"},           {"ZX10Classic"}, {"STripleClassic", 1, 10000},
};

// The gear limiter's own top.
constexpr int kGearLimiterTop = 15000;

struct WideOpen : Gears, testing::WithParamInterface<std::tuple<GearedScene, std::string>> {
  WideOpen() : Gears(std::get<0>(GetParam()).tag, std::get<1>(GetParam())) {}

  // From first gear under full throttle, shifted down to neutral near the top. Where the limiter
  // of neutral lies lower, a throttle at its top goes straight to it, so a coast is asked for with
  // the throttle just below.
  void ShiftDownToNeutralFromTheTop(bool coast = true) {
    PullAway(100);
    ASSERT_TRUE(drive.WaitUntil([&] { return engine.rpm1 >= 13500; }, 5));
    if (coast && std::get<0>(GetParam()).neutral_limiter <= 13500) drive.Slide("throttle", 99);
    drive.Tap("gear-down");
    ASSERT_EQ(engine.gear, 0);
    if (coast) {
      ASSERT_EQ(engine.itrate, kGearCoast);
    }
  }

  // When a trace row since then first met the condition; -1 for never.
  double FirstSince(double from, const std::function<bool(const TraceRow::Engine&)>& met) const {
    for (const TraceRow& row : drive.trace()) {
      if (row.time >= from && met(*row.engine)) return row.time;
    }
    return -1;
  }

  // The longest run of frames in the state, or out of it, since then, in seconds.
  double LongestRunSince(double from, SoundState state, bool in = true) const {
    double longest = 0;
    double began = -1;
    for (const TraceRow& row : drive.trace()) {
      if (row.time < from) continue;
      if ((row.engine->itrate == Code(state)) != in) {
        began = -1;
      } else {
        if (began < 0) began = row.time;
        longest = std::max(longest, row.time - began + kFrameSeconds);
      }
    }
    return longest;
  }
};

TEST_P(WideOpen, AShiftDownToNeutralRevsOnToTheLimiter) {
  ASSERT_NO_FATAL_FAILURE(ShiftDownToNeutralFromTheTop(false));
  ASSERT_TRUE(drive.WaitUntil([&] { return engine.itrate != kGearCoast; }, 3));
  EXPECT_TRUE(IsRising(engine.itrate) || engine.itrate == kLimiter) << Code(engine.itrate);
  EXPECT_FALSE(CoastSounds());
  drive.Wait(9);
  EXPECT_EQ(engine.itrate, kLimiter);
}

TEST_P(WideOpen, AThrottleOpenedAgainDuringTheCoastInNeutralIsHeard) {
  ASSERT_NO_FATAL_FAILURE(ShiftDownToNeutralFromTheTop());
  drive.Lift();
  ASSERT_EQ(engine.itrate, kGearCoast);
  const double pushed = drive.time();
  drive.Drag("throttle", 100, 2);
  ASSERT_TRUE(
      drive.WaitUntil([&] { return engine.itrate != kGearCoast; }, pushed + 3.5 - drive.time()));
  EXPECT_NE(engine.itrate, kIdle);
  EXPECT_FALSE(CoastSounds());
  drive.Wait(4);
  EXPECT_EQ(engine.itrate, kLimiter);
}

TEST_P(WideOpen, AThrottleLetGoAtTheShiftDownCoastsToTheIdle) {
  ASSERT_NO_FATAL_FAILURE(ShiftDownToNeutralFromTheTop());
  drive.Lift();
  const double lifted = drive.time();
  ASSERT_TRUE(drive.WaitFor(kIdle, 25));
  for (const TraceRow& row : drive.trace()) {
    if (row.time < lifted) continue;
    ASSERT_THAT(row.engine->itrate, testing::AnyOf(Code(kGearCoast), Code(kIdle))) << row.time;
  }
}

// The idle fades in from silence after the rise out of the coast, and never sounds first at full
// volume for a frame.
TEST_P(WideOpen, TheIdleAfterTheRiseOutOfTheCoastInNeutralOnlyEverFadesIn) {
  ASSERT_NO_FATAL_FAILURE(ShiftDownToNeutralFromTheTop());
  drive.Slide("throttle", 100);
  ASSERT_TRUE(drive.WaitUntil([&] { return engine.itrate != kGearCoast; }, 3));
  drive.Lift();
  ASSERT_TRUE(drive.WaitFor(kIdle, 25));
  float last = drive.IdleVolume();
  for (int frame = 0; frame < kFramesPerSecond; ++frame) {
    drive.Step();
    ASSERT_GE(drive.IdleVolume(), last) << "at " << drive.time() << " s";
    last = drive.IdleVolume();
  }
  EXPECT_EQ(last, 1);
}

// Just below its top a throttle that stands still asks for nothing in the coast in neutral: the
// coast goes on until the throttle moves. In gear the same throttle pulls again: see OpenInGear.
TEST_P(WideOpen, AThrottleThatStandsJustBelowItsTopLeavesTheCoastInNeutralAlone) {
  PullAway(99);
  ASSERT_TRUE(drive.WaitUntil([&] { return engine.rpm1 >= 13500; }, 5));
  drive.Tap("gear-down");
  ASSERT_EQ(engine.itrate, kGearCoast);
  EXPECT_TRUE(drive.Holds(kGearCoast, 3)) << "at " << engine.rpm1 << " rpm";
}

// A finger on a touch slider wavers now and then. A dip that meets the limiter's
// flicker at its top reads as a release, and the coast that it starts must give way again.
TEST_P(WideOpen, ADipOfTheThrottleOnTheGearLimiterLeavesItThere) {
  PullAway(100);
  for (int gear = 1; gear <= 3; ++gear) {
    SCOPED_TRACE(testing::Message() << "in gear " << gear);
    if (gear > 1) drive.Tap("gear-up");
    ASSERT_TRUE(drive.WaitFor(kGearLimiter));
    const double from = drive.time();
    // Dips of one to six frames, each at every phase of the flicker.
    for (int frames = 1; frames <= 6; ++frames) {
      for (int phase = 0; phase < 4; ++phase) {
        drive.Wait(0.5);
        for (int step = 0; step < phase; ++step) drive.Step();
        drive.Slide("throttle", 100 - std::get<0>(GetParam()).dip);
        for (int step = 1; step < frames; ++step) drive.Step();
        drive.Slide("throttle", 100);
      }
    }
    EXPECT_GT(LongestRunSince(from, kGearCoast), 0) << "no dip met the flicker at its top";
    drive.Wait(4);
    EXPECT_LE(LongestRunSince(from, kGearLimiter, false), 0.1);
    EXPECT_FALSE(CoastSounds());
    EXPECT_EQ(engine.itrate, kGearLimiter);
    EXPECT_EQ(engine.gear, gear);
  }
}

// Held wide open, a shift down to neutral on the gear limiter stays at the top: on the limiter of
// neutral where the gear limiter reaches its speed, whatever the phase of the flicker, and in the
// rise towards it where it lies higher.
TEST_P(WideOpen, AShiftDownToNeutralOnTheGearLimiterStaysAtTheTop) {
  const bool reaches = std::get<0>(GetParam()).neutral_limiter <= kGearLimiterTop;
  for (int phase = 0; phase < 4; ++phase) {
    SCOPED_TRACE(testing::Message() << "phase " << phase);
    ASSERT_NO_FATAL_FAILURE(OnTheGearLimiterIn(1));
    for (int frame = 0; frame < phase; ++frame) drive.Step();
    drive.Tap("gear-down");
    ASSERT_EQ(engine.gear, 0);
    EXPECT_TRUE(drive.WaitFor(kLimiter, reaches ? 0.2 : 6)) << Code(engine.itrate);
    EXPECT_FALSE(CoastSounds());
  }
}

// However slowly a finger eases off on the gear limiter, well below where it stood it lets go.
TEST_P(WideOpen, AThrottleRolledBackSlowlyLetsGoOfTheGearLimiter) {
  const struct {
    float to;
    double seconds;
  } rolls[] = {{1, 10}, {50, 5}};
  for (int gear = 1; gear <= 3; ++gear) {
    for (const auto& roll : rolls) {
      SCOPED_TRACE(testing::Message() << "gear " << gear << ", to " << roll.to);
      ASSERT_NO_FATAL_FAILURE(OnTheGearLimiterIn(gear));
      const double from = drive.time();
      drive.Drag("throttle", roll.to, roll.seconds);
      const double passed = FirstSince(from, [](const auto& row) { return row.throttle <= 80; });
      const double let_go =
          FirstSince(from, [](const auto& row) { return row.itrate != Code(kGearLimiter); });
      ASSERT_GE(passed, 0);
      ASSERT_GE(let_go, 0) << "it held the limiter to the end";
      EXPECT_GE(let_go, passed) << "a throttle still near its top let go";
      EXPECT_LE(let_go - passed, 2);
    }
  }
  // Each pull is measured from its own throttle, not from the top of the last.
  drive.Slide("throttle", 0);
  drive.Lift();
  ASSERT_TRUE(drive.WaitFor(kIdle, 30));
  PullAway(50);
  EXPECT_TRUE(drive.WaitFor(kGearLimiter)) << Code(engine.itrate);
}

// Only a coast that has yet to be heard goes back to the limiter: one from a pull below it, or one
// that has gone on for a while, rises back through the gear.
TEST_P(WideOpen, ACoastThatHasBeenHeardRisesBackThroughTheGear) {
  const auto rises_back = [&] {
    drive.Slide("throttle", 100);
    return drive.WaitUntil([&] { return engine.itrate != kGearCoast; }, 1) &&
           IsPullingInGear(engine.itrate) && engine.rpm1 < 14500;
  };
  PullAway(100);
  ASSERT_TRUE(drive.WaitUntil([&] { return engine.rpm1 >= 9000; }, 5));
  drive.Slide("throttle", 0);
  ASSERT_TRUE(drive.WaitFor(kGearCoast, 0.1));
  EXPECT_TRUE(rises_back()) << "from a pull, at " << engine.rpm1 << " rpm";

  ASSERT_TRUE(drive.WaitFor(kGearLimiter));
  drive.Slide("throttle", 0);
  ASSERT_TRUE(drive.WaitFor(kGearCoast, 0.1));
  drive.Wait(0.5);
  EXPECT_TRUE(rises_back()) << "from the limiter after half a second, at " << engine.rpm1 << " rpm";
}

// Any gear pulls away from rest, and a throttle held at its top through a shift still asks for the
// pull.
TEST_P(WideOpen, AnyGearPullsAwayFromRestAndAShiftDownTakesThePullOn) {
  const auto pulls_in = [&](int gear) {
    return drive.WaitUntil([&] { return engine.gear == gear && IsPullingInGear(engine.itrate); },
                           1);
  };
  for (int gear = 2; gear <= kTopGear; ++gear) {
    SCOPED_TRACE(testing::Message() << "gear " << gear);
    drive.Slide("throttle", 0);
    drive.Lift();
    ASSERT_TRUE(drive.WaitFor(kIdle, 30));
    for (int shift = 0; shift < gear; ++shift) drive.Tap("gear-up");
    ASSERT_EQ(engine.itrate, kGearIdle);
    drive.Slide("throttle", 100);
    EXPECT_TRUE(pulls_in(gear)) << Code(engine.itrate);
    while (engine.gear > 1) drive.Tap("gear-down");
    EXPECT_TRUE(pulls_in(1)) << Code(engine.itrate);
  }
  if (!drive.Shows("launch")) return;
  drive.Slide("throttle", 0);
  drive.Lift();
  ASSERT_TRUE(drive.WaitFor(kIdle, 30));
  ASSERT_NO_FATAL_FAILURE(HoldLaunch());
  drive.Slide("throttle", 100);
  drive.Wait(0.5);
  drive.Tap("gear-up");
  EXPECT_TRUE(pulls_in(2)) << "a shift that ends the launch, with the throttle at its top";
}

INSTANTIATE_TEST_SUITE_P(Sets, WideOpen,
                         testing::Combine(testing::ValuesIn(kGearedScenes),
                                          testing::Values("0", "1")));

// A throttle left open in gear is answered, whatever a finger did to it on the way: while it stands
// at 30 or more the engine neither idles nor drops to neutral, and once it stands above the engine
// speed the engine pulls again within 2 s. A pull is let go of only where the throttle stood below
// the engine speed, or shut.
struct OpenInGear : Gears, testing::WithParamInterface<std::tuple<std::string, std::string>> {
  OpenInGear() : Gears(std::get<0>(GetParam()), std::get<1>(GetParam())) {}

  bool Pulls() const { return IsPullingInGear(engine.itrate) || engine.itrate == kGearLimiter; }

  // Runs the drive for that long, holding the rule in every frame.
  void ExpectAnswered(double seconds) {
    double unanswered = 0;
    bool pulled = Pulls();
    float asked = engine.throttlediff;
    const double end = drive.time() + seconds;
    while (drive.time() < end) {
      const float throttle = drive.trace().back().engine->throttle;
      drive.Step();
      SCOPED_TRACE(testing::Message() << "at " << drive.time() << " s, the throttle at " << throttle
                                      << ", " << engine.rpm1 << " rpm");
      if (pulled && engine.itrate == kGearCoast) {
        ASSERT_TRUE(asked <= 0 || throttle == 0) << "let go with the throttle above the speed";
      }
      pulled = Pulls();
      asked = engine.throttlediff;
      if (drive.trace().back().engine->throttle >= 30) {
        ASSERT_NE(engine.gear, 0);
        ASSERT_NE(engine.itrate, kGearIdle);
      }
      unanswered = !pulled && asked > 0 ? unanswered + kFrameSeconds : 0;
      ASSERT_LE(unanswered, 2) << "the throttle stands above the engine speed unanswered";
    }
  }
};

// A finger that dips for a frame, by 20 to 30 points, at any point of any gear's pull.
TEST_P(OpenInGear, ADipOfOneFrameAnywhereInAPullIsAnswered) {
  for (const float throttle : {90.0F, 100.0F}) {
    SCOPED_TRACE(testing::Message() << "pulling at " << throttle);
    drive.Slide("throttle", 0);
    drive.Lift();
    ASSERT_TRUE(drive.WaitFor(kIdle, 30));
    PullAway(throttle);
    for (int gear = 1; gear <= kTopGear; ++gear) {
      SCOPED_TRACE(testing::Message() << "in gear " << gear);
      for (int dip = 0; dip < 40 && engine.itrate != kGearLimiter; ++dip) {
        ASSERT_NO_FATAL_FAILURE(ExpectAnswered(0.5));
        drive.Slide("throttle", throttle - static_cast<float>(20 + dip % 11));
        drive.Slide("throttle", throttle);
      }
      ASSERT_NO_FATAL_FAILURE(ExpectAnswered(2));
      ASSERT_TRUE(drive.WaitFor(kGearLimiter)) << Code(engine.itrate);
      if (gear < kTopGear) drive.Tap("gear-up");
    }
  }
}

// A throttle rolled back and left part open, on the gear limiter and in a pull; and one that dips
// for a frame on the limiter where it stood just below its top.
TEST_P(OpenInGear, AThrottleRolledBackAndLeftOpenIsAnswered) {
  const auto in_a_pull = [&] {
    drive.Slide("throttle", 0);
    drive.Lift();
    ASSERT_TRUE(drive.WaitFor(kIdle, 30));
    PullAway(100);
    ASSERT_TRUE(drive.WaitUntil([&] { return engine.rpm1 >= 9000; }, 5));
  };
  for (const float left_at : {30.0F, 50.0F, 79.0F, 81.0F}) {
    for (const bool on_the_limiter : {true, false}) {
      SCOPED_TRACE(testing::Message() << "left at " << left_at
                                      << (on_the_limiter ? " on the gear limiter" : " in a pull"));
      if (on_the_limiter) {
        ASSERT_NO_FATAL_FAILURE(OnTheGearLimiterIn(2));
      } else {
        ASSERT_NO_FATAL_FAILURE(in_a_pull());
      }
      drive.Drag("throttle", left_at, 1);
      ASSERT_NO_FATAL_FAILURE(ExpectAnswered(20));
      EXPECT_TRUE(Pulls()) << Code(engine.itrate);
    }
  }
  // Eased back to 80 and straight up again is a twitch, not a roll-back.
  ASSERT_NO_FATAL_FAILURE(OnTheGearLimiterIn(1));
  drive.Drag("throttle", 80, 1);
  drive.Slide("throttle", 100);
  EXPECT_EQ(engine.itrate, kGearLimiter) << "a touch of 80 let go";
  EXPECT_TRUE(drive.Holds(kGearLimiter, 1));
  for (const float dip_to : {69.0F, 95.0F}) {
    SCOPED_TRACE(testing::Message() << "on the gear limiter at 99, a frame at " << dip_to);
    ASSERT_NO_FATAL_FAILURE(OnTheGearLimiterIn(1, 99));
    drive.Slide("throttle", dip_to);
    drive.Slide("throttle", 99);
    ASSERT_NO_FATAL_FAILURE(ExpectAnswered(20));
    EXPECT_EQ(engine.itrate, kGearLimiter);
  }
}

// A launch ended by a shift drops to the idle's speed in the next gear, and the throttle that
// stands there, part open, pulls away from it.
TEST_P(OpenInGear, AThrottleLeftPartOpenThroughTheShiftThatEndsALaunchPullsAway) {
  if (!drive.Shows("launch")) GTEST_SKIP() << "no launch control";
  ASSERT_NO_FATAL_FAILURE(HoldLaunch());
  drive.Slide("throttle", 50);
  drive.Wait(0.5);
  drive.Tap("gear-up");
  ASSERT_NO_FATAL_FAILURE(ExpectAnswered(3));
  EXPECT_TRUE(Pulls()) << Code(engine.itrate);
}

INSTANTIATE_TEST_SUITE_P(Bikes, OpenInGear,
                         testing::Combine(testing::Values("ZX10", "ZX25", "H2", "STriple", "Drag"),
                                          testing::Values("0", "1")));

// A change of gear carries the road speed on, at every point of every gear's pull, whether the
// throttle is wide open or half open: a shift up never takes the engine below half its speed, a
// shift down never below four fifths of it, and where the road speed lies beyond the new gear's
// range the engine lands where that gear comes nearest it.
struct GearChange : Gears,
                    testing::WithParamInterface<std::tuple<std::string, std::string, float>> {
  GearChange() : Gears(std::get<0>(GetParam()), std::get<1>(GetParam())) {}

  // The road speed of the rise of that gear nearest to this one; the first entry is never sought.
  float NearestSpeedIn(int gear, float speed) {
    float nearest = -1;
    drive.world().root().ForEach<GearRisePlayer>([&](const GearRisePlayer& player) {
      const PlayerRow& row = player.row();
      if (row.family != Family::kGearRise || row.gear != gear || nearest >= 0) return;
      for (std::size_t step = 1; step < row.speeds.front().size(); ++step) {
        const auto entry = static_cast<float>(row.speeds.front()[step]);
        if (nearest < 0 || std::abs(entry - speed) < std::abs(nearest - speed)) nearest = entry;
      }
    });
    return nearest;
  }

  // The largest step of road speed from one entry to the next in that gear's rise.
  float LargestStepIn(int gear) {
    float largest = 0;
    drive.world().root().ForEach<GearRisePlayer>([&](const GearRisePlayer& player) {
      const PlayerRow& row = player.row();
      if (row.family != Family::kGearRise || row.gear != gear) return;
      const std::span<const int> speeds = row.speeds.front();
      for (std::size_t step = 1; step < speeds.size(); ++step) {
        largest = std::max(largest, static_cast<float>(std::abs(speeds[step] - speeds[step - 1])));
      }
    });
    return largest;
  }

  void ChangeTo(int gear) {
    const int from = engine.gear;
    const int rpm = engine.rpm1;
    const float speed = engine.bikespeed;
    SCOPED_TRACE(testing::Message() << "from gear " << from << " at " << rpm << " rpm and " << speed
                                    << " to gear " << gear);
    drive.Press(gear > from ? "gear-up" : "gear-down");
    ASSERT_EQ(engine.gear, gear);
    if (gear > from) {
      EXPECT_GE(engine.rpm1, rpm / 2);
    } else if (engine.itrate != kGearLimiter) {
      EXPECT_GE(engine.rpm1, rpm * 4 / 5);
    }
    if (std::abs(engine.bikespeed - speed) >= 4) {
      EXPECT_EQ(engine.bikespeed, NearestSpeedIn(gear, speed));
    }
  }
};

TEST_P(GearChange, CarriesTheRoadSpeedOnAtEveryPointOfEachPull) {
  PullAway(std::get<2>(GetParam()));
  for (int gear = 1; gear <= kTopGear; ++gear) {
    // Every half second of the pull a change, and straight back: up from first, down elsewhere.
    const int other = gear == 1 ? 2 : gear - 1;
    for (int half_seconds = 0; half_seconds < 40; ++half_seconds) {
      drive.Wait(0.5);
      if (!IsPullingInGear(engine.itrate)) break;
      ASSERT_NO_FATAL_FAILURE(ChangeTo(other));
      ASSERT_NO_FATAL_FAILURE(ChangeTo(gear));
    }
    ASSERT_TRUE(drive.WaitFor(kGearLimiter)) << "in gear " << gear;
    if (gear < kTopGear) drive.Tap("gear-up");
  }
}

// A shift up is heard at any throttle: the engine speed drops to what the new gear gives at the
// road speed and climbs from there, and the road speed carries on without a jump.
TEST_P(GearChange, AShiftUpDropsTheEngineSpeedAndTheRoadSpeedCarriesOn) {
  PullAway(std::get<2>(GetParam()));
  for (int gear = 1; gear < kTopGear; ++gear) {
    for (int half_seconds = 0; half_seconds < 40; ++half_seconds) {
      drive.Wait(0.5);
      if (!IsPullingInGear(engine.itrate)) break;
      if (engine.rpm1 <= 4000) continue;
      const int rpm = engine.rpm1;
      const float speed = engine.bikespeed;
      SCOPED_TRACE(testing::Message()
                   << "up from gear " << gear << " at " << rpm << " rpm and " << speed);
      drive.Press("gear-up");
      const int sought = engine.rpm1;
      if (gear == 1 && rpm >= 12000) {
        EXPECT_LT(sought, rpm * 9 / 10);
      }
      if (std::abs(engine.bikespeed - speed) >= 4) {
        EXPECT_EQ(engine.bikespeed, NearestSpeedIn(gear + 1, speed));
      }
      // From there it goes on by the new gear's own steps, and never falls back.
      const float step = LargestStepIn(gear + 1);
      float last = engine.bikespeed;
      for (int frame = 1; frame <= kFramesPerSecond / 2; ++frame) {
        drive.Step();
        SCOPED_TRACE(testing::Message() << "frame " << frame << " after it");
        if (frame <= kFramesPerSecond / 10) {
          EXPECT_NEAR(engine.rpm1, sought, 500);
        }
        EXPECT_LE(std::abs(engine.bikespeed - last), step);
        EXPECT_GT(engine.bikespeed, speed - 4);
        last = engine.bikespeed;
      }
      drive.Press("gear-down");
    }
    ASSERT_TRUE(drive.WaitFor(kGearLimiter)) << "in gear " << gear;
    drive.Tap("gear-up");
  }
}

INSTANTIATE_TEST_SUITE_P(Bikes, GearChange,
                         testing::Combine(testing::Values("ZX10", "ZX25", "H2", "STriple", "Drag"),
                                          testing::Values("0", "1"), testing::Values(100, 50)));

// The tunnel's reverb stays through a launch, five gears, their limiter and the coast home.
TEST_F(Gears, EveryClipOfTheGearsSoundsInThePlace) {
  drive.Press("tunnel");
  const auto expect_wet = [&] { ASSERT_TRUE(EverySoundingClipHasTheMix(drive, kTunnelMix)); };
  ASSERT_NO_FATAL_FAILURE(HoldLaunch());
  drive.Slide("throttle", 100);
  drive.Wait(1);
  expect_wet();
  drive.Slide("clutch", 30);
  for (int gear = 1; gear <= kTopGear + 1; ++gear) {
    ASSERT_TRUE(drive.WaitUntil([&] { return engine.rpm1 >= 12500; }));
    expect_wet();
    drive.Tap("gear-up");
  }
  ASSERT_TRUE(drive.WaitFor(kGearLimiter));
  expect_wet();
  drive.Slide("throttle", 0);
  ASSERT_TRUE(drive.WaitFor(kGearCoast, 0.1));
  drive.Wait(0.5);
  expect_wet();
}

}  // namespace
}  // namespace motorhum
