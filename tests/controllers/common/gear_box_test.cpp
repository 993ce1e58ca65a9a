#include <algorithm>
#include <string>
#include <tuple>

#include <gmock/gmock.h>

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

  bool CoastSounds() {
    return std::ranges::any_of(drive.Sounding(), [](const std::string& player) {
      return player.find("NFSRGear") != std::string::npos;
    });
  }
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
