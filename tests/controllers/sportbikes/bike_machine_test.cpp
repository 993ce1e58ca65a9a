// The sport bikes' machine in neutral, on the ZX10, and on the others where they show a rule too.
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "controllers/sportbikes/audio_engine.h"
#include "platform/audio/audio_system.h"
#include "support/drive.h"

namespace motorhum {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSubsetOf;
using enum SoundState;

constexpr std::string_view kScene = "MotorhumScene-ZX10";

// The fixture object is built anew for each test, so each test starts from a freshly opened scene
// with nothing carried over.
struct Zx10 : testing::Test {
  // The instance is looked up on each call and not kept, because some tests open the scene again
  // and go on using the controller afterwards.
  AudioEngine& controller() { return *AudioEngine::Instance(drive.world(), drive.app().run()); }

  // The clock is read after the tap, so the time the tap itself takes is left out. If the idle
  // never sounds, the expectation fails but the elapsed time is still returned and compared.
  double SecondsToIdle() {
    drive.Tap("start");
    const double pressed = drive.time();
    EXPECT_TRUE(drive.WaitUntil([&] { return drive.IsSounding("AudioIdling"); }));
    return drive.time() - pressed;
  }

  // Key down and key up each get their own step, so the machine sees a frame with the key held
  // before the one with it released.
  void PressSpace() {
    for (const bool down : {true, false}) {
      drive.world().input().PostKey(Key::kSpace, down);
      drive.Step();
    }
  }

  // Slowly enough to be neither a free-spin nor a blip.
  void OpenGently() { drive.Drag("throttle", 12, 0.2); }

  // The drive must be declared before the engine reference, which is initialised from it. Tests
  // keep reading that reference after they open the scene again.
  Drive drive{kScene};
  const EngineState& engine = drive.engine();
};

// Without the key, neither the button nor the space bar gets the machine out of kOff. With it, the
// first start idles after about 0.65 s; after 20 s of running, a stop and a second start take
// about 0.35 s.
TEST_F(Zx10, NeedsTheKeyAndStartsSoonerWhenWarm) {
  drive.Tap("start");
  PressSpace();
  EXPECT_EQ(engine.itrate, kOff);

  drive.Tap("key");
  EXPECT_NEAR(SecondsToIdle(), 0.65, 0.04);
  drive.Wait(20);
  PressSpace();
  EXPECT_EQ(engine.itrate, kOff);
  EXPECT_NEAR(SecondsToIdle(), 0.35, 0.04);
}

TEST_F(Zx10, TheKeySweepsTheDialToTheTopAndBack) {
  drive.Tap("key");
  std::vector<int> bar;
  for (int frame = 0; frame < 3 * kFramesPerSecond; ++frame, drive.Step()) {
    const int segments = controller().gauge().segments;
    // Only changes are recorded, so a segment count that stands for many frames appears once. A
    // blank of a single frame still shows up, since the gauge is read before each step.
    if (bar.empty() || bar.back() != segments) bar.push_back(segments);
  }
  // It is blank for the one frame in which it stands at the very top.
  EXPECT_THAT(bar, ElementsAre(0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 15, 14, 13, 12,
                               11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0));
}

// The upper rows fit steps of 500: 3200 lies in the step from 3000 and reads 3500, and 14000 reads
// 14500, but 15000 stays at 15000. Below that the readout lags, as 3199 reads 3000. The bar is the
// whole thousands, and past 15000 both bar and readout go blank.
TEST(BarConsole, TheReadoutRunsAStepAheadFrom3200) {
  const struct {
    int rpm;
    int segments;
    std::optional<int> readout;
  } cases[] = {{0, 0, 0},       {899, 0, {}},       {1100, 1, 1000},    {3199, 3, 3000},
               {3200, 3, 3500}, {14000, 14, 14500}, {15000, 15, 15000}, {15001, 0, {}}};
  for (const auto& [rpm, segments, readout] : cases) {
    Gauge gauge;
    BarConsole().Draw(rpm, gauge);
    EXPECT_EQ(gauge.segments, segments) << rpm;
    EXPECT_EQ(gauge.readout, readout) << rpm;
  }
}

TEST_F(Zx10, AStopDuringTheStarterLeavesNothingRunning) {
  drive.Tap("key");
  drive.Tap("start");
  drive.Tap("key");
  // Four seconds outlast the starter, so a start that was still pending when the key went off
  // would show up here as a phase, a speed or a sound.
  drive.Wait(4);
  EXPECT_EQ(engine.istart, RunPhase::kStopped);
  EXPECT_EQ(engine.rpm1, 0);
  EXPECT_THAT(drive.Sounding(), IsEmpty());
}

TEST_F(Zx10, AStopInMidBlipSilencesEveryLayerAndRearmsTheBlip) {
  drive.StartEngine();
  drive.Slide("throttle", 100);
  drive.Wait(0.1);
  drive.Press("start");
  EXPECT_EQ(engine.iblipcanstart, 1);
  // The check runs on each of the 30 frames because a blip layer that is due to start late could
  // otherwise come in after the stop unnoticed.
  for (int frame = 0; frame < 30; ++frame, drive.Step()) {
    ASSERT_THAT(drive.Sounding(), IsSubsetOf({"AudioShutting", "AudioStartup"}));
  }
}

TEST_F(Zx10, TheThrottleWaitsForTheIdle) {
  drive.Tap("key");
  drive.Tap("start");
  // The run phase is what marks the end of the start here; itrate is no use for that, as it
  // already reads kIdle from the moment the button goes down.
  ASSERT_TRUE(drive.WaitUntil([&] { return engine.istart == RunPhase::kRunning; }));
  drive.Slide("throttle", 50);
  EXPECT_EQ(engine.itrate, kIdle);
}

TEST_F(Zx10, ALightTapFallsBackFromJustPast2000) {
  drive.StartEngine();
  OpenGently();
  drive.Lift();
  // The lift does not end the rise at once: the state is still kRise here, and the fall follows
  // only when the speed has passed 2000.
  ASSERT_EQ(engine.itrate, kRise);
  ASSERT_TRUE(drive.WaitFor(kFall, 2));
  EXPECT_LT(engine.rpm1, 2500);
  EXPECT_TRUE(drive.WaitFor(kIdle, 1));
}

TEST_F(Zx10, OnlyTheStockSetSpinsFreelyAndAHeldThrottleRisesToTheLimiter) {
  // The same two drags are made with both sets. Full throttle over 0.4 s gives a blip in either,
  // while 30 over 0.1 s gives a free spin with set 0 and a plain rise with set 1.
  for (const auto& [set, state] : {std::pair{"set-0", kFreeSpin}, std::pair{"set-1", kRise}}) {
    drive.Press(set);
    drive.StartEngine();
    drive.Drag("throttle", 100, 0.4);
    ASSERT_EQ(engine.itrate, kBlip) << "the gap alone makes a blip";
    drive.Lift();
    ASSERT_TRUE(drive.WaitFor(kIdle));

    drive.Drag("throttle", 30, 0.1);
    EXPECT_EQ(engine.itrate, state);
    EXPECT_TRUE(drive.WaitFor(kTopFall, 3)) << "by way of the limiter, which lets go at once";
    drive.Lift();
    // The key goes off at the end of the round because the next round picks another set, which is
    // refused while the engine runs.
    drive.Tap("key");
  }
}

TEST_F(Zx10, ARiseRightAfterAReleaseSoundsAndSoDoesTheIdleAfterIt) {
  drive.StartEngine();
  OpenGently();
  ASSERT_TRUE(drive.WaitUntil([&] { return engine.rpm1 > 2000; }));
  drive.Lift();
  ASSERT_TRUE(drive.WaitFor(kFall, 0.1));
  drive.Slide("throttle", 9);
  drive.Slide("throttle", 18);
  drive.Wait(0.5);
  ASSERT_TRUE(IsRising(engine.itrate));
  // Either kind of rise is accepted, so the player that must be heard is chosen by the state the
  // engine actually took.
  EXPECT_TRUE(drive.IsSounding(engine.itrate == kRise ? "AudioNSLI" : "AudioNFSI1"));

  // A rise in the middle of the idle's fade-in, and the way back.
  drive.Lift();
  ASSERT_TRUE(drive.WaitFor(kIdle));
  drive.Slide("throttle", 9);
  drive.Wait(0.5);
  EXPECT_FALSE(drive.IsSounding("AudioIdling"));
  drive.Lift();
  ASSERT_TRUE(drive.WaitFor(kIdle));
  drive.Wait(0.5);
  EXPECT_THAT(drive.Sounding(), ElementsAre("AudioIdling"));
}

// Below its top a throttle that stands still starts no rise, and only the stab starts the blip,
// from the idle; at its top the rise comes first. Held at idle, the engine would read the idle
// speed between the limiter's bounces.
TEST(BikeMachine, ABlipFromAStandingThrottleIsNotHeldAtIdle) {
  const struct {
    std::string tag;
    float throttle;
  } cases[] = {{"ZX10", 95},  {"H2", 95},   {"STriple", 95},
               {"CB400", 95}, {"Drag", 95}, {"ZX10", 100}};
  for (const auto& [tag, throttle] : cases) {
    SCOPED_TRACE(testing::Message() << tag << " at " << throttle);
    Drive drive("MotorhumScene-" + tag);
    const EngineState& engine = drive.engine();
    drive.Tap("key");
    // The throttle is set before the start button is pressed and is not moved again, so no later
    // movement can be what sets off the blip.
    drive.Slide("throttle", throttle);
    drive.Press("start");
    ASSERT_TRUE(drive.WaitFor(kBlip, 2));
    EXPECT_NE(engine.irpm, RevMode::kIdle);
    ASSERT_TRUE(drive.WaitFor(kLimiter, 1));
    int at_idle_speed = 0;
    for (int frame = 0; frame < kFramesPerSecond; ++frame, drive.Step()) {
      // Only frames in the limiter state count; the engine may pass the idle speed in other
      // states.
      if (engine.itrate == kLimiter && engine.rpm1 <= engine.rpmidling) ++at_idle_speed;
    }
    EXPECT_EQ(at_idle_speed, 0) << "frames in which the limiter read the idle speed";
  }
}

TEST_F(Zx10, RecordingsThatAreTooShortStillLeadOutOfTheirStates) {
  // The clips last half a second, and the waits below allow 0.6 s. A state that left only at a
  // later position in its recording would never get there and would miss the limit.
  for (const char* player : {"AudioNSLI", "AudioNFSR15000", "AudioNSLIGear1", "AudioNFSRGear1"}) {
    drive.world().audio().clips().Register(player, Clip(std::vector(kSampleRate / 2, 0.1F)));
  }
  // The fixture has already opened the scene, so it is opened again now that the short clips are
  // registered.
  drive.Open(kScene);
  drive.StartEngine();
  OpenGently();
  ASSERT_TRUE(drive.WaitFor(kLimiter, 0.6));
  drive.Lift();
  ASSERT_TRUE(drive.WaitFor(kTopFall, 0.1));
  ASSERT_TRUE(drive.WaitFor(kIdle, 0.6));

  drive.Tap("gear-up");
  OpenGently();
  ASSERT_TRUE(drive.WaitFor(kGearLimiter, 0.6));
  drive.Slide("throttle", 0);
  EXPECT_TRUE(drive.WaitFor(kIdle, 0.6));
}

TEST_F(Zx10, TheStartButtonActsAsItGoesDown) {
  drive.Tap("key");
  // Only the touch going down is posted, with no release, so the idle state after one step can
  // come from nothing but the press.
  drive.world().input().PostTouch(
      0, Vec2{drive.world().root().Find("start")->transform().WorldPosition()});
  drive.Step();
  EXPECT_EQ(engine.itrate, kIdle);
}

TEST_F(Zx10, TheExhaustChangesOnlyWhileTheEngineIsOff) {
  drive.StartEngine();
  drive.Press("set-1");
  EXPECT_EQ(drive.probe().sound_set(), 0);
  drive.Tap("start");
  controller().ExhaustAkra1Carbon();
  EXPECT_EQ(drive.probe().sound_set(), 1);
}

TEST_F(Zx10, PopsFollowOnlyTheHighReleasesAndOnlyWhenSwitchedOn) {
  // The crackle is looked for 0.85 s after the release, and five more seconds then pass so that it
  // cannot be taken for that of the next call.
  const auto crackles_from = [&](int rpm) {
    drive.ReleaseFrom(rpm);
    drive.Wait(0.85);
    const bool heard = drive.IsSounding("AudioScriptCrackle8000");
    drive.Wait(5);
    return heard;
  };
  drive.StartEngine();
  // 6201 is tried first with the switch off: silence there is due to the switch, since the same
  // speed crackles once it is on.
  EXPECT_FALSE(crackles_from(6201));
  drive.Press("sport");
  EXPECT_FALSE(crackles_from(6200));
  EXPECT_TRUE(crackles_from(6201));
}

TEST_F(Zx10, TheTunnelIsWetterThanTheGarageAndTheRoadIsDry) {
  const auto tail_in = [&](std::string_view place) {
    drive.Press(place);
    drive.StartEngine();
    drive.Wait(1);
    // A hidden controller falls silent at once, and leaves only the room.
    controller().object().Hide();
    drive.Wait(0.3);
    const double tail = drive.RecentLoudness();
    // The key is turned off directly in the run's state, so that StartEngine in the next round
    // begins with it off.
    drive.app().run().Engine("AudioEngine").ikeyinfromtouch = KeyState::kOff;
    drive.Open(kScene);
    drive.Wait(8);
    return tail;
  };
  EXPECT_LT(tail_in("road"), 1e-5);
  const double garage = tail_in("garage");
  // The lower bound gives the comparison with the tunnel its meaning, since twice a garage tail of
  // almost nothing would be beaten by noise.
  EXPECT_GT(garage, 1e-4);
  EXPECT_GT(tail_in("tunnel"), 2 * garage);
}

TEST_F(Zx10, TheRatePromptComesOnceAtThe51stRev) {
  Preferences& preferences = drive.world().preferences();
  Services& services = drive.world().services();
  // The three revs bring the count from 49 to 50, 51 and 52, and the prompt may show only at 51.
  // The throttle is lifted while the prompt is still open.
  preferences.SetInt("RevCounttoRate", 49);
  drive.StartEngine();
  for (const bool prompts : {false, true, false}) {
    drive.Slide("throttle", 100);
    drive.Wait(1);
    EXPECT_EQ(services.rate_prompt_showing(), prompts);
    drive.Lift();
    ASSERT_TRUE(drive.WaitFor(kIdle)) << "the prompt must not swallow the lift";
    services.CloseRatePrompt();
  }
  EXPECT_EQ(preferences.GetInt("RevCounttoRate"), 52);
}

TEST_F(Zx10, AnEngineLeftRunningShutsDownOnTheNextVisit) {
  drive.StartEngine();
  drive.Slide("throttle", 100);
  drive.Wait(1);
  // The scene is opened again with the throttle wide and no stop. One step later the state must be
  // off, with the shutdown as the only sound.
  drive.Open(kScene);
  drive.Step();
  EXPECT_EQ(engine.itrate, kOff);
  EXPECT_THAT(drive.Sounding(), ElementsAre("AudioShutting"));
}

}  // namespace
}  // namespace motorhum
