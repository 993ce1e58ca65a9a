// What the drag bike, the split ZX10 and the partial Huracan do otherwise than their models.
#include <initializer_list>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "controllers/common/gauge.h"
#include "controllers/derived/bike_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"
#include "platform/ui/text.h"
#include "support/drive.h"
#include "support/heading.h"
#include "support/places.h"

namespace motorhum {
namespace {

using enum SoundState;

constexpr const char* kDrag = "MotorhumScene-Drag";
constexpr const char* kSplit = "MotorhumScene-ZX10Split";
constexpr const char* kPartial = "MotorhumScene-HuracanPartial";

// Find's result is dereferenced straight away, so the name must exist in the scene that is open
// now. The reference belongs to that scene: after "ride-again" or a new Open the tests look the
// object up again instead of keeping the old one.
Object& Named(Drive& drive, std::string_view name) { return *drive.world().root().Find(name); }
const Gauge& GaugeOf(Drive& drive) { return Named(drive, "canvas").Get<SceneGauge>()->gauge; }

// Measures in the drive's own time, not the wall clock. A condition that never comes true is
// recorded as a failure but does not end the test, and the time spent waiting is returned all the
// same.
double SecondsUntil(Drive& drive, const std::function<bool()>& condition) {
  const double from = drive.time();
  EXPECT_TRUE(drive.WaitUntil(condition));
  return drive.time() - from;
}

// The parameter is the sound set, 0 or 1. Its button is pressed before the engine starts, because
// a running engine refuses a change of exhaust, as RefuseAnExhaustWithoutAWord checks.
class DragRun : public testing::TestWithParam<int> {
 protected:
  DragRun() {
    drive.Press("set-" + std::to_string(GetParam()));
    drive.StartEngine();
    drive.Wait(0.2);
  }

  // A failed ASSERT in here only returns from this helper, so callers wrap it in
  // ASSERT_NO_FATAL_FAILURE to stop the test as well. The order matters: first gear, then launch,
  // then full throttle, which must rev the engine to 8000 while the bike stays at z = 0. Only the
  // clutch slide lets it go.
  void Launch() {
    drive.Tap("gear-up");
    drive.Tap("launch");
    drive.Wait(1);
    drive.Slide("throttle", 100);
    // In gear the drag bike's throttle stays where it was left, so the finger can be lifted here
    // and used for the clutch.
    drive.Lift();
    ASSERT_GE(engine.rpm1, 8000);
    ASSERT_EQ(place.z, 0);
    drive.Slide("clutch", 100);
    drive.Lift();
    ASSERT_TRUE(drive.WaitUntil([&] { return place.z > 5; }, 2));
  }

  void LaunchAndShiftToTop() {
    ASSERT_NO_FATAL_FAILURE(Launch());
    for (int gear = 2; gear <= 5; ++gear) {
      // Each of the gears 2 to 5 is taken at 12000 rpm or more, and the engine must be pulling
      // again right after the tap, or the later speed checks would fail for a less obvious reason.
      ASSERT_TRUE(drive.WaitUntil([&] { return engine.rpm1 >= 12000; }));
      drive.Tap("gear-up");
      ASSERT_EQ(engine.gear, gear);
      ASSERT_TRUE(IsPullingInGear(engine.itrate));
    }
  }

  // A positive stick turns the bike to the right and a negative one to the left. Lifting at the
  // end lets go of the stick, so the bike is no longer steered when this returns.
  void Steer(float stick, double seconds) {
    drive.Slide("steer", stick);
    drive.Wait(seconds);
    drive.Lift();
  }

  // The track runs down +z, and the bike's nose is its -x.
  float DegreesToTheRight() { return motorhum::DegreesToTheRight(Named(drive, "bike"), -kAxisX); }

  // Must stay the first member: the references below are bound from it, in order of declaration,
  // before the constructor's body presses anything. They refer to the bike of the scene opened
  // here.
  Drive drive{kDrag};
  const EngineState& engine = drive.engine();
  const Vec3& place = Named(drive, "bike").transform().position;
  const BikeController& rider = *Named(drive, "bike").Get<BikeController>();
};

TEST_P(DragRun, RunsItsQuarterMileAndHitsTheFarEndHeadOnInOnePiece) {
  ASSERT_NO_FATAL_FAILURE(LaunchAndShiftToTop());
  // A quarter mile is 402.3 m, so with the 1.5 added the check is made once the bike is past z =
  // 403.8.
  ASSERT_TRUE(drive.WaitUntil([&] { return place.z > 1.5F + 402.3F; }, 60));
  EXPECT_NEAR(place.x, -3.6, 1e-3) << "still in its lane at the finish line";
  ASSERT_TRUE(drive.WaitUntil([&] { return place.z > 1900; }, 60));
  EXPECT_GT(engine.bikespeed, 250);
  drive.Wait(2);
  // The bike's centre should rest at 2000 - 0.3 - 1.05 = 1998.65. The hit comes at great speed but
  // with next to none of it sideways, so it does not count as a crash.
  EXPECT_NEAR(place.z, 2000 - 0.3F - 2.1F / 2, 0.05) << "its nose against the barrier";
  EXPECT_FALSE(rider.crashed());
  EXPECT_TRUE(Named(drive, "vehicle").shown());
}

TEST_P(DragRun, SteersAtTopSpeedAndScrapesTheWallInOnePiece) {
  ASSERT_NO_FATAL_FAILURE(LaunchAndShiftToTop());
  ASSERT_TRUE(drive.WaitUntil([&] { return engine.bikespeed > 250; }, 60));
  Steer(0.5F, 1);
  EXPECT_LT(rider.anglelean(), -25);
  EXPECT_GT(DegreesToTheRight(), 5) << "a whole second of steering at the full rate is six";
  ASSERT_TRUE(drive.WaitUntil([&] { return place.z > 1900; }, 60));
  // Right is towards -x, so this is the right wall. A turn of at most six degrees keeps the hit
  // soft: at 250 km/h and 5 degrees the sideways share is 250 * sin(5), about 22 km/h, well below
  // the 40 that a crash takes.
  EXPECT_NEAR(place.x, -7.2, 0.05);
  EXPECT_FALSE(rider.crashed());
}

// At rest in first gear it turns on the spot to face the left wall, and at full throttle it then
// crosses the track at well over 40 km/h sideways: a hard hit from the side.
TEST(DragBike, CrashesOnlyWhenItHitsSomethingOffTheTrackHardFromTheSide) {
  // Both passes make the same run to the left. The first ends at the track's own wall, which never
  // causes a crash however hard the hit, and the second at an added barrier, which does.
  for (const bool barrier_in_the_way : {false, true}) {
    Drive drive(kDrag);
    Object& bike = Named(drive, "bike");
    const BikeController& rider = *bike.Get<BikeController>();
    const Body& body = *bike.Get<Body>();
    if (barrier_in_the_way) {  // one more, in the left lane beside the start
      Object& barrier = drive.world().AddObject("barrier");
      barrier.transform().position = {5, 1, 0.6F};
      barrier.Add<Collider>(Vec3{4, 2, 0.6F});
    }
    drive.StartEngine();
    drive.Tap("gear-up");
    // Nine turns of the stick bring it round; a bike that stopped turning fails here.
    const auto faces_left = [&] {
      // World +x is the left side of the track. A dot product of 0.99 lets the nose be up to about
      // 8 degrees off.
      return glm::dot(bike.transform().rotation * -kAxisX, kAxisX) >= 0.99F;
    };
    for (int turn = 0; turn < 12 && !faces_left(); ++turn) {
      // The stick is let go between turns because a bike at full lean stops turning, so holding it
      // longer would add nothing. The pause lets the bike come up again before the next turn.
      drive.Slide("steer", -0.5F);
      drive.Wait(1.4);
      drive.Lift();
      drive.Wait(1.3);
    }
    ASSERT_TRUE(faces_left()) << "after twelve turns of the stick";
    ASSERT_EQ(bike.transform().position, Vec3(-3.6F, 0.6F, 0));

    float sideways = 0;  // km/h, as it last went
    drive.Slide("throttle", 100);
    ASSERT_TRUE(drive.WaitUntil(
        [&] {
          // Keeps the last speed seen before the contact, since the contact itself may already
          // have set the velocity to zero. The division undoes the conversion from km/h to metres
          // a second.
          if (body.velocity.x > 0) sideways = body.velocity.x / 5 / BikeController::kMetresPerUnit;
          // Two endings are possible: a crash, or a stop against the wall. Without the test of
          // sideways the wait would end at once, as the bike is still standing when it begins.
          return rider.crashed() || (sideways > 0 && body.velocity.x == 0);
        },
        2));
    EXPECT_GT(sideways, 50);
    EXPECT_EQ(rider.crashed(), barrier_in_the_way);
    EXPECT_NE(Named(drive, "vehicle").shown(), barrier_in_the_way);
    if (!barrier_in_the_way) {
      EXPECT_NEAR(bike.transform().position.x, 7.2, 0.05) << "against the left wall";
      continue;
    }

    drive.Tap("ride-again");
    drive.Wait(0.1);
    EXPECT_TRUE(Named(drive, "vehicle").shown());
    // Looked up afresh, as the references taken before the crash belong to the ride that has
    // ended.
    Object& again = Named(drive, "bike");
    EXPECT_EQ(again.transform().position.x, -3.6F) << "back in its lane";
    EXPECT_GT(glm::dot(again.transform().rotation * -kAxisX, kAxisZ), 0.9999F)
        << "and facing down the track";
    EXPECT_EQ(drive.engine().ikeyinfromtouch, KeyState::kOff);
    EXPECT_EQ(drive.engine().itrate, kOff);
    const Vec3 start = again.transform().position;
    drive.Wait(2);
    EXPECT_EQ(again.transform().position, start) << "and standing still";
    EXPECT_THAT(drive.warnings(), testing::IsEmpty());
  }
}

TEST_P(DragRun, ComesToRestInNeutralAndStaysThereInFirst) {
  ASSERT_NO_FATAL_FAILURE(Launch());
  drive.Wait(1);
  // Lifting alone would leave the throttle open in gear, so it is slid shut before the engine can
  // coast.
  drive.Slide("throttle", 0);
  drive.Lift();
  ASSERT_TRUE(drive.WaitFor(kGearCoast));
  drive.Tap("gear-down");
  ASSERT_TRUE(drive.WaitFor(kIdle, 30));
  drive.Wait(15);
  // Taken after 15 seconds of idling in neutral, so the bike has rolled out. The check below then
  // covers a second in neutral and a second in first gear, where the bike must not creep.
  const float stood_at = place.z;
  drive.Wait(1);
  drive.Tap("gear-up");
  drive.Wait(1);
  EXPECT_EQ(engine.gear, 1);
  EXPECT_NEAR(place.z, stood_at, 0.05);
}

TEST_P(DragRun, ClunksIntoFirstGearOnly) {
  const AudioSource& clunk = *Named(drive, "clunk").Get<AudioSource>();
  drive.Press("gear-up");
  EXPECT_TRUE(clunk.is_playing());
  // Gives the first clunk time to run out, so that a sound after the second press could only be a
  // new one.
  drive.Wait(0.5);
  drive.Press("gear-up");
  EXPECT_FALSE(clunk.is_playing());
}

TEST_P(DragRun, ReleasesIntoItsOwnBands) {
  // The rows sit on both sides of the limits to show which band a limit belongs to: 7801 still
  // falls from the upper band, 7800 from the next one down. The number in a state's name is not
  // the speed released from, as 10000 gives kCoastDown14000.
  for (const auto& [rpm, state] :
       std::initializer_list<std::pair<int, SoundState>>{{10001, kTopFall},
                                                         {10000, kCoastDown14000},
                                                         {7801, kCoastDown14000},
                                                         {7800, kCoastDown10000},
                                                         {7001, kCoastDown10000},
                                                         {7000, kCoastDown7500},
                                                         {6001, kCoastDown7500},
                                                         {6000, kCoastDown6000},
                                                         {5000, kCoastDown5500},
                                                         {4100, kCoastDown4000},
                                                         {3000, kCoastDown3000}}) {
    drive.ReleaseFrom(rpm);
    EXPECT_EQ(engine.itrate, state) << rpm;
  }
  // None of these releases may count as a rev, not even the one from 10001. The split ZX10 does
  // count its own.
  EXPECT_EQ(drive.world().preferences().GetInt("RevCounttoRate"), 0);
}

INSTANTIATE_TEST_SUITE_P(Sets, DragRun, testing::Values(0, 1));

TEST(DragAndSplit, RefuseAnExhaustWithoutAWord) {
  for (const char* scene : {kDrag, kSplit}) {
    Drive drive(scene);
    // The refusal depends on the running engine: in KeepsItsExhaustForTheNextVisit the split takes
    // the same button before its start.
    drive.StartEngine();
    drive.Press("set-1");
    drive.Press("tunnel");
    EXPECT_EQ(drive.probe().sound_set(), 0) << scene;
    EXPECT_FALSE(Named(drive, "warning").shown()) << scene;
    Named(drive, "AudioController").ForEach<AudioSource>([&](const AudioSource& click) {
      EXPECT_FALSE(click.is_playing()) << scene;
    });
  }
}

TEST(SplitZx10, IdlesAfterTheStarterAndAnswersFourTenthsLaterAndSoonerOnceWarm) {
  Drive drive(kSplit);
  const EngineState& sound = drive.engine();
  drive.Tap("key");
  // The first start is cold and the second warm. The engine answers 0.4 seconds after the idle
  // begins, so 1.05 seconds after the first press and 0.75 after the second.
  for (const double starter_time : {0.65, 0.35}) {
    drive.Press("start");
    EXPECT_TRUE(drive.IsSounding("AudioStartingZX10"));
    EXPECT_NEAR(SecondsUntil(drive, [&] { return sound.itrate == kIdle; }), starter_time, 0.02);
    EXPECT_NEAR(SecondsUntil(drive, [&] { return sound.istart == RunPhase::kRunning; }), 0.4, 0.02);
    drive.Wait(3);
    EXPECT_EQ(GaugeOf(drive).band_rpm, 1000);
    drive.Wait(20);
    // Stops the engine, so that the press at the top of the next pass starts it again.
    drive.Press("start");
  }
}

TEST(SplitZx10, StaysOffAfterAStopDuringTheStarterAndStartsBySpace) {
  Drive drive(kSplit);
  drive.Tap("key");
  drive.Tap("start");
  drive.Tap("start");
  // Far longer than a whole start takes, so an idle still pending from the cancelled starter would
  // have shown up by now.
  drive.Wait(5);
  EXPECT_EQ(drive.engine().itrate, kOff);
  EXPECT_THAT(drive.Sounding(), testing::IsEmpty());
  EXPECT_EQ(GaugeOf(drive).readout, 0);

  drive.world().input().PostKey(Key::kSpace, true);
  EXPECT_TRUE(drive.WaitFor(kIdle, 1));
}

TEST(SplitZx10, SpringsBackInGearAndCountsItsRevOnce) {
  Drive drive(kSplit);
  drive.StartEngine();
  drive.Tap("gear-up");
  drive.Slide("throttle", 100);
  ASSERT_TRUE(drive.WaitUntil([&] { return drive.engine().rpm1 > 8000; }));
  EXPECT_GT(drive.engine().bikespeed, 50);
  // Unlike on the bikes in BikeInGear, the lift alone shuts the throttle in gear, and the coast
  // follows within a tenth of a second.
  drive.Lift();
  EXPECT_TRUE(drive.WaitFor(kGearCoast, 0.1));
  EXPECT_EQ(drive.world().preferences().GetInt("RevCounttoRate"), 1);
}

TEST(SplitZx10, KeepsItsExhaustForTheNextVisit) {
  Drive drive(kSplit);
  drive.Press("set-1");
  drive.StartEngine();
  drive.Tap("back");
  drive.Open(kSplit);
  EXPECT_TRUE(Named(drive, "silencer-1").shown());
  drive.StartEngine();
  EXPECT_TRUE(drive.IsSounding("AudioIdlingAkra1ZX10"));
}

// The throttle is the input half's, and it goes with the scene: the next visit starts shut.
TEST(SplitZx10, LeavesItsThrottleBehindWithTheScene) {
  Drive drive(kSplit);
  drive.StartEngine();
  drive.Slide("throttle", 60);
  ASSERT_TRUE(drive.WaitUntil([&] { return drive.engine().rpm1 > 4000; }));
  // The finger is still on the throttle here, so the scene is left with it open and no lift has
  // shut it beforehand.
  drive.Tap("back");
  drive.Lift();
  drive.Open(kSplit);
  EXPECT_EQ(drive.probe().throttle_position(), 0);
  drive.Wait(4);
  drive.StartEngine();
  // Looks at every frame for two seconds, since a leftover throttle might show only briefly.
  for (const double end = drive.time() + 2; drive.time() < end; drive.Step()) {
    ASSERT_EQ(drive.engine().itrate, kIdle);
    ASSERT_EQ(drive.probe().throttle_position(), 0);
  }
}

TEST(PartialHuracan, SweepsSettlesIdlesAndStopsButNeverRevs) {
  Drive drive(kPartial);
  const Gauge& gauge = GaugeOf(drive);
  drive.Tap("key");
  EXPECT_TRUE(drive.WaitUntil([&] { return gauge.band_rpm == 9000; }, 2));
  drive.Wait(1);
  EXPECT_EQ(gauge.band_rpm, 0);

  drive.Press("start");
  // Had this press counted, it would have stopped the engine and the gauge would not reach 3200.
  drive.Press("start");  // locked
  EXPECT_NEAR(SecondsUntil(drive, [&] { return gauge.band_rpm == 3200; }), 0.9, 0.04);
  EXPECT_NEAR(SecondsUntil(drive, [&] { return drive.engine().rpm1 == 2000; }), 0.6, 0.04);
  drive.Wait(4);
  drive.Slide("throttle", 100);
  drive.Wait(1);
  EXPECT_EQ(drive.engine().rpm1, 2000);
  EXPECT_EQ(gauge.band_rpm, 2000);
  EXPECT_THAT(drive.Sounding(), testing::ElementsAre("AudioIdlingS1000RRAkra"));
  EXPECT_GT(drive.RecentLoudness(), 0.005);
  drive.Lift();
  EXPECT_EQ(drive.probe().throttle_position(), 0);

  drive.Tap("start");
  drive.Wait(6);
  EXPECT_EQ(drive.engine().rpm1, 0);
  EXPECT_THAT(drive.Sounding(), testing::IsEmpty());
}

TEST(PartialHuracan, TakesUpAModeAtTheNextStart) {
  Drive drive(kPartial);
  drive.Press("sport");
  drive.StartEngine();
  // Pressed while the engine runs, so the sport idle must go on unchanged. The two taps of start
  // below stop and restart the engine, and only then does the normal idle sound.
  drive.Press("normal");
  drive.Wait(4);
  EXPECT_THAT(drive.Sounding(), testing::ElementsAre("AudioIdlingSportS1000RRAkra"));
  EXPECT_GT(drive.RecentLoudness(), 0.005);
  drive.Tap("start");
  drive.Tap("start");
  drive.Wait(6);
  EXPECT_THAT(drive.Sounding(), testing::ElementsAre("AudioIdlingS1000RRAkra"));
}

// Its block is its own, not the Huracan's: the place's reverb reaches its idle through it.
TEST(PartialHuracan, ShowsTheDigitsOfItsSpeedAndIdlesInThePlaceOfItsOwnBlock) {
  Drive drive(kPartial);
  drive.Press("tunnel");
  drive.StartEngine();
  drive.Wait(2);
  EXPECT_EQ(GaugeOf(drive).readout, 2000);
  bool shows_digits = false;
  Named(drive, "tachometer").ForEach<Text>([&](const Text& text) {
    // Hidden texts may hold the same digits, so only a visible one counts.
    shows_digits |= text.visible() && text.text == "2000";
  });
  EXPECT_TRUE(shows_digits);
  EXPECT_TRUE(EverySoundingClipHasTheMix(drive, kTunnelMix));
}

}  // namespace
}  // namespace motorhum
