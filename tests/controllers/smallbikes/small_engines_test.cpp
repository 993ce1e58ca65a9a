/*
 * Drives the Ninja250, Alto, Jawa and Vespa scenes by simulated touches and checks the engine's
 * state, the players that sound, the readout, the lamp and the smoke. Most tests begin from
 * Idling, which has the chosen set running at rest. Those about the starter, the settle or a
 * change of set use a plain Drive, because Idling would already be past the moment they look at.
 * Many checks depend on exact waits, so a change in the timing of a start can break them without
 * any change in the sounds.
 */
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "controllers/smallbikes/two_strokes.h"
#include "platform/graphics/particle_system.h"
#include "support/drive.h"

namespace motorhum {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum SoundState;

// Set 0 is not pressed, so it relies on the scene opening with the stock exhaust. The set has to
// be chosen before the start, and the four seconds let the start run out, so that the tests meet a
// steady idle.
struct Idling : Drive {
  explicit Idling(const std::string& tag, int set = 0) : Drive("MotorhumScene-" + tag) {
    if (set != 0) Press("set-" + std::to_string(set));
    StartEngine();
    Wait(4);
  }
};

const Gauge& GaugeOf(Drive& drive) {
  // The cast is not checked at run time: it holds only in scenes whose probe is an
  // EngineController.
  return static_cast<const EngineController&>(drive.probe()).gauge();
}

TEST(Ninja250, AStabPassesThroughTheFreeSpinsThatItsSetHas) {
  const struct {
    SoundState state;
    std::string player;
  } sets[] = {{kSecondFreeSpin, "AudioNFSI2Ninja250"},
              {kFreeSpin, "AudioNFSI1Ninja250Yoshi1"},
              {kSecondFreeSpin, "AudioNFSI2Ninja250"}};
  for (int set = 0; set < 3; ++set) {
    Idling drive("Ninja250", set);
    drive.Slide("throttle", 100);
    drive.Wait(0.4);
    // Indexed by set number. Only set 1 is still in the first free spin after 0.4 seconds, the
    // other two are in the second.
    EXPECT_EQ(drive.engine().itrate, sets[set].state);
    EXPECT_THAT(drive.Sounding(), ElementsAre(sets[set].player));
  }
}

TEST(Ninja250, ABriskPushWithTheBmsRevoSpinsUpAndARiseStopsItsFall) {
  Idling drive("Ninja250", 2);
  // The slider travels to 30 within 0.15 seconds. This quick push has to play the free spin's
  // recording, although the throttle opens less than a third of the way.
  drive.Drag("throttle", 30, 0.15);
  ASSERT_TRUE(drive.WaitUntil([&] { return drive.engine().rpm1 > 4000; }, 3));
  EXPECT_THAT(drive.Sounding(), ElementsAre("AudioNFSI1Ninja250BMSRevo"));
  drive.Lift();
  ASSERT_TRUE(drive.WaitFor(kFall, 0.1));
  drive.Wait(0.1);
  drive.Slide("throttle", 50);
  // The new rise must silence the recording of the fall at once, without waiting for it to end.
  EXPECT_FALSE(drive.IsSounding("AudioNFSRNinja250BMSRevo"));
}

TEST(SmallEngines, EachLimiterHoldsItsOwnSpeedsAudiblyAndLetsGoIntoTheFall) {
  const struct {
    std::string tag;
    int set;
    float throttle;
    std::set<int> speeds;
  } cases[] = {{"Ninja250", 0, 100, {12500, 13000}},
               {"Ninja250", 2, 100, {12500}},
               {"Jawa", 1, 37, {6000, 6500}},
               {"Vespa", 0, 110, {6000}},
               {"Vespa", 2, 110, {6000}},
               {"Alto", 0, 100, {5500, 6000}}};
  for (const auto& [tag, set, throttle, speeds] : cases) {
    SCOPED_TRACE(tag + std::to_string(set));
    Idling drive(tag, set);
    drive.Slide("throttle", throttle);
    ASSERT_TRUE(drive.WaitFor(kLimiter));
    drive.Wait(20);
    std::set<int> seen;
    // Twenty frames in a row are collected after a long hold. The sets must match exactly, so a
    // limiter with two speeds has to show both, such as 12500 and 13000, and no limiter may stray
    // to a third.
    for (int frame = 0; frame < 20; ++frame, drive.Step()) seen.insert(drive.engine().rpm1);
    EXPECT_EQ(seen, speeds);
    EXPECT_GT(drive.RecentLoudness(), 0.01);

    drive.Lift();
    ASSERT_TRUE(drive.WaitFor(kFall, 0.1));
    drive.Wait(0.3);
    // Exactly one player may be left, so this also proves that the limiter's own sound has
    // stopped.
    EXPECT_THAT(drive.Sounding(), ElementsAre(HasSubstr("AudioNFSR")));
  }
}

TEST(Vespa, AFullThrottleHoldsTheLimiterUntilTheSliderFallsBelowAHundred) {
  const struct {
    int set;
    float held;
  } cases[] = {{0, 100}, {0, 104}, {1, 108}, {2, 110}};
  for (const auto& [set, held] : cases) {
    SCOPED_TRACE(testing::Message() << "set " << set << " at " << held);
    Idling drive("Vespa", set);
    drive.Slide("throttle", held);
    ASSERT_TRUE(drive.WaitFor(kLimiter));
    // Checks every frame, whereas WaitFor is content with a single moment. A limiter that let go
    // and caught again would pass there but fail here.
    const auto holds = [&](double seconds) {
      for (const double end = drive.time() + seconds; drive.time() < end; drive.Step()) {
        if (drive.engine().itrate != kLimiter || drive.engine().rpm1 != 6000) return false;
      }
      return true;
    };
    EXPECT_TRUE(holds(5));
    // The slider of the Vespa goes beyond 100, so coming down from 104 or 110 to exactly 100 must
    // not end the limiter. Only 99 does.
    drive.Slide("throttle", 100);
    EXPECT_TRUE(holds(1));
    EXPECT_GT(drive.RecentLoudness(), 0.01);

    drive.Slide("throttle", 99);
    EXPECT_TRUE(drive.WaitFor(kFall, 0.05));
  }
}

TEST(Ninja250, TheConsoleSettlesDuringTheStarterUnlessARiseCutsBothShort) {
  Drive drive("MotorhumScene-Ninja250");
  drive.Tap("key");
  drive.Wait(3);
  drive.Press("start");
  drive.Wait(0.46);
  EXPECT_EQ(GaugeOf(drive).readout, 800);
  // Now 1.76 seconds after the press, with the starter still turning, as it takes 3.1 seconds on
  // this bike.
  drive.Wait(1.3);
  EXPECT_EQ(GaugeOf(drive).readout, 2200);

  drive.Drag("throttle", 20, 0.3);
  // Goes past the end of the starter, to about 4 seconds after the press. A hand-over to idle that
  // was still pending would have ended the rise by then.
  drive.Wait(2);
  EXPECT_EQ(drive.engine().itrate, kRise);
  EXPECT_GT(GaugeOf(drive).readout, 2200);
  EXPECT_THAT(drive.Sounding(), ElementsAre("AudioNSLINinja250"));
}

TEST(Alto, RisesFromItsIdleSpeedAfterAStopInMidRise) {
  Idling drive("Alto");
  drive.Slide("throttle", 20);
  // Stops the engine in the middle of the rise, and the press after the lift starts it again. The
  // speed reached in the rise must not carry over into the new start.
  drive.Press("start");
  drive.Lift();
  drive.Press("start");
  ASSERT_TRUE(drive.WaitUntil([&] { return drive.engine().istart == RunPhase::kRunning; }));
  EXPECT_EQ(drive.engine().rpm1, 1200);
}

// The lamp goes out as the starter hands over to the idle, and a rise that cuts the starter short
// leaves it lit until the key goes off. The two-strokes' throttle wakes as their idle starts.
TEST(SmallEngines, ARiseDuringTheStarterLeavesTheStartLampLit) {
  for (const auto& [tag, starter] : {std::pair{"Ninja250", 3.1}, std::pair{"Alto", 0.82}}) {
    SCOPED_TRACE(tag);
    Drive drive(std::string("MotorhumScene-") + tag);
    const Object* lamp = drive.world().root().Find("start-lamp");
    ASSERT_NE(lamp, nullptr);
    drive.Tap("key");
    drive.Wait(3);
    ASSERT_TRUE(lamp->shown());
    drive.Tap("start");
    const double started = drive.time();
    ASSERT_TRUE(drive.WaitUntil([&] { return drive.engine().istart == RunPhase::kRunning; }));
    drive.Slide("throttle", 30);  // a free-spin rise, on the Ninja250
    ASSERT_TRUE(drive.WaitUntil([&] { return drive.engine().itrate != kIdle; }, 0.1));
    // Makes sure that the rise came before the starter's end. Otherwise the lamp would have gone
    // out in the normal way and the test would be about something else.
    ASSERT_LT(drive.time() - started, starter);
    drive.Lift();
    ASSERT_TRUE(drive.WaitFor(kIdle));
    // Waits one more whole starter length, so that a late hand-over would still be caught putting
    // the lamp out.
    drive.Wait(starter);
    EXPECT_TRUE(lamp->shown());
    drive.Tap("key");
    EXPECT_FALSE(lamp->shown());
  }
}

TEST(SmallEngines, OnlyTheFourStrokesCrackleAndCountRevs) {
  for (const auto& [tag, four_stroke] :
       {std::pair{"Ninja250", true}, std::pair{"Alto", true}, std::pair{"Jawa", false}}) {
    Idling drive(tag);
    // The probe gives only const access, and switching the crackle on changes the controller, so
    // const is cast away.
    const_cast<EngineController&>(static_cast<const EngineController&>(drive.probe()))
        .PopCrackleEnable();
    drive.Slide("throttle", 100);
    ASSERT_TRUE(drive.WaitFor(kLimiter));
    drive.Lift();
    drive.Wait(0.9);
    // Value turns the matcher into a bool, so the same line demands the crackle of the
    // four-strokes and its absence on the Jawa.
    EXPECT_EQ(testing::Value(drive.Sounding(), testing::Contains(HasSubstr("Crackle10000"))),
              four_stroke);
    EXPECT_EQ(drive.world().preferences().GetInt("RevCounttoRate"), four_stroke ? 1 : 0);
  }
}

// The two-strokes' stock exhaust is chosen as the Ninja250's is: its silencer, its tick and its
// sound source come back, and the other set's go.
TEST(TwoStrokes, TheStockExhaustComesBackWholeFromABorrowedSet) {
  const std::string borrowed[] = {"", "ninja250-yoshi1", "ninja250-bmsrevo"};
  const struct {
    std::string tag;
    std::string stock;  // its sound source
    std::string idle;
  } bikes[] = {{"Jawa", "jawa-stock", "AudioIdlingJawa2s"},
               {"Vespa", "vespa-stock", "AudioIdlingVespa2s"}};
  for (const auto& [tag, stock, idle] : bikes) {
    for (const int set : {1, 2}) {
      SCOPED_TRACE(tag + " from set " + std::to_string(set));
      Drive drive("MotorhumScene-" + tag);
      const Object& root = drive.world().root();
      // Of its silencer and its tick, how many show.
      const auto parts_shown = [&](int choice) {
        const std::string number = std::to_string(choice);
        // The tick is the last child of the set's button. The sum is 2 when both parts show, 0
        // when neither does, and 1 would mean that the change was only half made.
        return int{root.Find("silencer-" + number)->shown()} +
               int{root.Find("set-" + number)->children().back()->shown()};
      };
      const auto sounds = [&](const std::string& recordings) {
        return root.Find(recordings)->shown();
      };
      drive.Press("set-" + std::to_string(set));
      ASSERT_EQ(parts_shown(set), 2);
      ASSERT_EQ(parts_shown(0), 0);
      ASSERT_TRUE(sounds(borrowed[set]));

      drive.Press("set-0");
      EXPECT_EQ(parts_shown(0), 2);
      EXPECT_EQ(parts_shown(set), 0);
      EXPECT_TRUE(sounds(stock));
      EXPECT_FALSE(sounds(borrowed[set]));
      drive.StartEngine();
      drive.Wait(2);
      EXPECT_THAT(drive.Sounding(), ElementsAre(idle));
    }
  }
}

// A borrowed set sounds alone: the stock recordings stay hidden under it, running or not.
TEST(TwoStrokes, TheStockSoundSourceIsHiddenWhileABorrowedSetIsCurrent) {
  for (const auto& [tag, stock] : {std::pair{"Jawa", "jawa-stock"}, {"Vespa", "vespa-stock"}}) {
    for (const int set : {1, 2}) {
      SCOPED_TRACE(testing::Message() << tag << " on set " << set);
      Idling drive(tag, set);
      EXPECT_FALSE(drive.world().root().Find(stock)->shown());
      // The stock recordings have "2s" in their names, as in AudioIdlingJawa2s, and the borrowed
      // ones do not.
      EXPECT_THAT(drive.Sounding(), testing::Each(testing::Not(HasSubstr("2s"))));
    }
  }
}

// The settle owns the readout while it runs, though the idle has set the engine speed long before.
TEST(Jawa, TheReadoutShowsTheSettleAloneWhileItRuns) {
  Drive drive("MotorhumScene-Jawa");
  drive.Tap("key");
  drive.Wait(3);
  drive.Press("start");
  drive.Wait(1.76);
  ASSERT_EQ(drive.engine().rpm1, drive.engine().rpmidling);
  // Several frames are read because a second writer to the readout might show through in only some
  // of them.
  for (int frame = 0; frame < 5; ++frame, drive.Step()) EXPECT_EQ(GaugeOf(drive).readout, 2200);
}

TEST(Jawa, PuffsOnceWhenASceneAsksAtIdle) {
  Idling drive("Jawa");
  const auto smokes = [&] {
    bool any = false;
    drive.world().root().ForEach<ParticleSystem>(
        [&](ParticleSystem& smoke) { any |= smoke.playing(); });
    return any;
  };
  // Starts the routine by hand on the idling engine, so the puff does not depend on a rev or a
  // fall.
  drive.world().root().ForEach<TwoStroke>(
      [](TwoStroke& jawa) { jawa.StartRoutine("ExhaustSmokeEvents", jawa.ExhaustSmokeEvents()); });
  drive.Wait(0.25);
  EXPECT_FALSE(smokes());
  // The smoke must begin between 0.25 and 0.4 seconds after the routine starts. Finding none five
  // seconds later shows that it has ended and does not go on by itself.
  EXPECT_TRUE(drive.WaitUntil(smokes, 0.15));
  drive.Wait(5);
  EXPECT_FALSE(smokes());
}

}  // namespace
}  // namespace motorhum
