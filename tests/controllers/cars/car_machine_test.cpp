// What all the performance cars do alike, each case on a car in which it shows.
#include <array>
#include <vector>

#include "controllers/cars/car_drive.h"
#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "players/events/exhaust_pop.h"

namespace motorhum {
namespace {

using enum SoundState;
using testing::ElementsAre;
using testing::IsEmpty;

// Walks the scene from its root, and gives false when the tree holds no such light. An expected
// false therefore means something only next to an expected true from the same drive.
bool FlashIsOn(CarDrive& drive) {
  bool on = false;
  drive.world().root().ForEach<LighExhaustPop>(
      [&](const LighExhaustPop& light) { on = light.visible(); });
  return on;
}

// The throttle opens 2 s after the start button, while the starter still turns. The R35 stays in
// kOff and its idle loop is heard within the next second. The Mustang goes straight to kBlip and
// no idle loop sounds.
TEST(CarMachine, TheThrottleWaitsForTheIdleInTheR35ButNotInTheMustang) {
  for (const auto& [tag, state] : {std::pair("GTRR35", kOff), std::pair("Mustang", kBlip)}) {
    CarDrive drive(tag);
    drive.Tap("key");
    drive.Tap("start");
    drive.Wait(2);
    drive.Slide("throttle", 100);
    EXPECT_EQ(drive.engine().itrate, state) << tag;
    // One comparison serves both cars: the R35 must have idled (not empty, not a blip), the
    // Mustang must not have (empty, a blip).
    EXPECT_EQ(drive.Hear("Idling", 1).empty(), state == kBlip) << tag;
  }
}

// The 2.5 s after the first key press let the gauge's sweep end, so the fill read later belongs to
// the start alone. The second key press comes 0.8 s into the starter and is the stop under test.
TEST(CarMachine, AStopDuringTheStarterLeavesNothingRunningAndTheButtonFree) {
  for (const char* tag : {"Aventador", "Mustang", "S1000RR"}) {
    SCOPED_TRACE(tag);
    CarDrive drive(tag);
    drive.Tap("key");
    drive.Wait(2.5);
    drive.Tap("start");
    drive.Wait(0.8);
    drive.Tap("key");
    drive.Wait(0.2);
    EXPECT_EQ(drive.gauge().fill, 0);
    // Long enough for the rest of the starter to have run out, so an idle that was still scheduled
    // would have begun by now and would show up among the sounding players.
    drive.Wait(3);
    EXPECT_EQ(drive.engine().istart, RunPhase::kStopped);
    EXPECT_THAT(drive.Sounding(), IsEmpty());
    EXPECT_NO_THROW(drive.StartEngine());
  }
}

TEST(CarMachine, OnlyTheMustangAndTheHuracanLockTheButtonWhileTheStarterTurns) {
  // The second tap comes 1 s into the starter. Where the button is locked, the tap is ignored and
  // the request stays kRunning; in the R34 it gets through and the request changes.
  for (const auto& [tag, locks] :
       {std::pair("Mustang", true), std::pair("S1000RR", true), std::pair("GTRR34", false)}) {
    CarDrive drive(tag);
    drive.Tap("key");
    drive.Tap("start");
    drive.Wait(1);
    drive.Tap("start");
    EXPECT_EQ(drive.engine().istartfromtouch == StartRequest::kRunning, locks) << tag;
  }
}

TEST(CarMachine, ASwitchAtIdleCrossFadesAndASwitchBackKeepsTheCarAlive) {
  CarDrive drive("GTRR35");
  drive.StartAndSettle();
  drive.Press("set-1");
  drive.Wait(0.2);
  // A short window 0.2 s after the press, in the middle of the cross-fade, so both loops must be
  // heard. Hear returns a sorted set, which is why the names stand in alphabetical order here.
  EXPECT_THAT(drive.Hear("Idling", 0.05), ElementsAre("AudioIdlingR35", "AudioIdlingR35Aft1"));
  drive.Press("set-0");
  drive.Wait(1.5);
  EXPECT_THAT(drive.Sounding(), ElementsAre("AudioIdlingR35"));
  // One loop left sounding does not prove that the engine still answers, so the throttle has to
  // take it to the limiter as well.
  drive.StabToTheLimiter();
}

// The idle loops of the stock, aftermarket and titanium sets.
struct IdleLoops {
  std::string tag;
  // Indexed by set number: idles[n] is the loop that the button "set-n" brings in. The tests below
  // rely on this order.
  std::array<std::string, 3> idles;
};

// The cases of the fade-in test below pick a car by its position here, so the order matters: 0 is
// the Aventador, 1 the Supra and 2 the Ferrari488. The cars share their aftermarket and titanium
// loops, so only the stock loop tells them apart.
const IdleLoops kSoftIdleCars[] = {
    {"Aventador", {"AudioIdlingAventador", "AudioIdlingAventadorAft1", "AudioIdlingR35Tit"}},
    {"Supra", {"AudioIdlingSupra", "AudioIdlingAventadorAft1", "AudioIdlingR35Tit"}},
    {"Ferrari488", {"AudioIdlingF488", "AudioIdlingAventadorAft1", "AudioIdlingR35Tit"}},
};

std::string SetButton(int set) { return "set-" + std::to_string(set); }

// The presses that bring a new drive to a set. It begins in set 0, so that one needs none, and
// callers can loop over the result without a special case.
std::vector<std::string> Buttons(int set) {
  if (set == 0) return {};
  return {SetButton(set)};
}

// The loudest that the player is in the next `seconds`.
float PeakOf(CarDrive& drive, const std::string& player, double seconds) {
  // The level is read before each step, so the current frame counts too. The drive moves on by
  // `seconds` meanwhile, and what the caller checks next happens that much later.
  float peak = 0;
  for (const double end = drive.time() + seconds; drive.time() < end; drive.Step()) {
    peak = std::max(peak, drive.Level(player));
  }
  return peak;
}

// Each of these loops has gone silent at the end of its last fade, so the first tick of the
// cross-fade ends its fade-out, long before its sound source is hidden. From the titanium set the
// stock switch hides it at once.
TEST(CarMachine, ASwitchAtIdleSilencesTheLoopItLeavesAtTheFirstTickOfTheCrossFade) {
  // The pair from 2 to 1 is left out because the titanium loop fades slowly there; it has its own
  // test below.
  const std::pair<int, int> switches[] = {{0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}};
  for (const auto& [tag, idles] : kSoftIdleCars) {
    for (const auto& [from, to] : switches) {
      SCOPED_TRACE(testing::Message() << tag << " from " << from << " to " << to);
      const std::string& left = idles[from];
      const std::string& taken = idles[to];
      CarDrive drive(tag);
      for (const std::string& button : Buttons(from)) drive.Press(button);
      drive.StartAndSettle();
      // The old loop must be at full volume first, or its silence after the switch would prove
      // nothing.
      ASSERT_EQ(drive.Level(left), 1);
      drive.Press(SetButton(to));
      // Lets the first tick of the cross-fade pass. The peak is then taken from 0.1 s to 0.45 s
      // after the press, so a loop that came back for a single frame would be caught.
      drive.Wait(0.1);
      EXPECT_EQ(PeakOf(drive, left, 0.35), 0);
      EXPECT_TRUE(drive.WaitUntil([&] { return drive.Level(taken) == 1; }, 1));
      EXPECT_THAT(drive.Sounding(), ElementsAre(taken));
    }
  }
}

// The titanium loop keeps its volume counter above silence, so it fades out a step at a time: the
// stock loop, long silent, ends its own fade at the first tick, and the titanium one fades on.
TEST(CarMachine, ASwitchFromTitaniumAtIdleFadesItsLoopOutWhileTheNewOneFadesIn) {
  for (const auto& [tag, idles] : kSoftIdleCars) {
    SCOPED_TRACE(tag);
    const std::string& left = idles[2];
    const std::string& taken = idles[1];
    CarDrive drive(tag);
    drive.Press(SetButton(2));
    drive.StartAndSettle();
    ASSERT_EQ(drive.Level(left), 1);
    drive.Press(SetButton(1));
    drive.Wait(0.25);
    // The limits overlap on purpose: at 0.25 s the old loop must have lost over a quarter of its
    // volume and the new one gained over a quarter, and by 0.5 s the old one must be below a
    // quarter. A hard cut that left the new loop silent would fail the second check.
    EXPECT_LT(drive.Level(left), 0.75F);
    EXPECT_GT(drive.Level(taken), 0.25F);
    drive.Wait(0.25);
    EXPECT_LT(drive.Level(left), 0.25F);
    EXPECT_TRUE(drive.WaitUntil([&] { return drive.Level(taken) == 1; }, 1));
    EXPECT_THAT(drive.Sounding(), ElementsAre(taken));
  }
}

// The fade-in at 0.01 s a step goes on with the new loop, beside the cross-fade's slower one.
TEST(CarMachine, ASwitchWhileTheIdleFadesInHandsTheFadeToTheNewLoop) {
  const struct {
    int car;  // of kSoftIdleCars
    int from;
    int to;
    bool after_a_rev;  // else after the starter
    // The most seconds from the press until the new loop is at full volume. The cross-fade alone
    // would be slower, so a fade-in that was dropped at the switch shows as a late finish.
    double full_within;
  } cases[] = {{0, 0, 1, false, 0.15}, {0, 1, 0, false, 0.15}, {1, 0, 1, false, 0.15},
               {1, 1, 0, false, 0.15}, {2, 0, 1, false, 0.15}, {2, 1, 0, false, 0.3},
               {0, 1, 0, true, 0.15},  {2, 0, 1, true, 0.15}};
  for (const auto& [car, from, to, after_a_rev, full_within] : cases) {
    const auto& [tag, idles] = kSoftIdleCars[car];
    SCOPED_TRACE(testing::Message() << tag << " from " << from << " to " << to
                                    << (after_a_rev ? " after a rev" : " after the starter"));
    const std::string& left = idles[from];
    const std::string& taken = idles[to];
    CarDrive drive(tag);
    for (const std::string& button : Buttons(from)) drive.Press(button);
    // The idle fades in on two paths, after the starter and after a fall from revs, and the switch
    // has to work on both.
    if (after_a_rev) {
      drive.StartAndSettle();
      drive.RiseTo(3000);
      drive.Lift();
    } else {
      drive.Tap("key");
      drive.Tap("start");
    }
    ASSERT_TRUE(drive.WaitFor(kIdle));
    // kIdle can be entered before its loop is audible. Waiting for the first sound puts the switch
    // inside the fade-in instead of ahead of it.
    ASSERT_TRUE(drive.WaitUntil([&] { return drive.Level(left) > 0; }, 0.1));
    drive.Press(SetButton(to));
    const double pressed = drive.time();
    ASSERT_TRUE(drive.WaitUntil([&] { return drive.Level(taken) == 1; }, 1));
    EXPECT_LT(drive.time() - pressed, full_within);
    // An absolute time, since the wait for full volume took a different time in each case. By then
    // the old loop must be silent and the new one must have stayed full.
    drive.WaitUntilTime(pressed + 0.45);
    EXPECT_EQ(drive.Level(left), 0);
    EXPECT_EQ(drive.Level(taken), 1);
  }
}

// These cars bring their idle back after a fall at the cross-fade's own pace, so a switch in any
// frame of that return must hand the fade-in on: else the loop left comes up again under the new
// one, or neither sounds until the cross-fade's first step.
TEST(CarMachine, ASwitchWhileTheIdleReturnsFromAFallHandsTheFadeToTheNewLoop) {
  const struct {
    std::string tag;
    std::array<std::string, 2> idles;  // of set 0 and set 1
  } cars[] = {{"GTRR35", {"AudioIdlingR35", "AudioIdlingR35Aft1"}},
              {"Mustang", {"AudioIdlingMustang", "AudioIdlingMustangBorla1"}},
              {"GTRR34", {"AudioIdlingR34", "AudioIdlingMustangBorla1"}},
              {"CorvetteZR1", {"AudioIdlingCorvette", "AudioIdlingCorvetteInterior"}}};
  for (const auto& [tag, idles] : cars) {
    for (const int from : {0, 1}) {
      // Starts a new drive for each of the frames 0 to 5 after the idle begins, from either set,
      // because a fault in the handover might show in a single frame.
      for (int into_idle = 0; into_idle < 6; ++into_idle) {
        SCOPED_TRACE(testing::Message()
                     << tag << " from " << from << ", " << into_idle << " frames into the idle");
        const std::string& left = idles[from];
        const std::string& taken = idles[1 - from];
        CarDrive drive(tag);
        for (const std::string& button : Buttons(from)) drive.Press(button);
        drive.StartAndSettle();
        drive.RiseTo(3000);
        drive.Lift();
        ASSERT_TRUE(drive.WaitFor(kIdle));
        for (int frame = 0; frame < into_idle; ++frame) drive.Step();
        // The level at the moment of the switch is the yardstick for both limits below. With 0.4
        // here, the old loop may not rise above 0.41, and the two together may not drop below
        // 0.39.
        const float before = drive.Level(left);
        drive.Press(SetButton(1 - from));
        const double pressed = drive.time();
        float loudest_left = 0;
        float softest_idle = 1;  // of the two loops together
        // Stays at 1 if the new loop is never full during the 0.45 s, which then fails the 0.05
        // limit. Otherwise the minimum keeps the first frame at full volume.
        double full_after = 1;
        for (; drive.time() < pressed + 0.45; drive.Step()) {
          loudest_left = std::max(loudest_left, drive.Level(left));
          softest_idle = std::min(softest_idle, drive.Level(left) + drive.Level(taken));
          if (drive.Level(taken) == 1) full_after = std::min(full_after, drive.time() - pressed);
        }
        EXPECT_LT(full_after, 0.05);
        EXPECT_LE(loudest_left, before + 0.01F);
        EXPECT_GE(softest_idle, before - 0.01F);
        EXPECT_EQ(drive.Level(left), 0);
        EXPECT_EQ(drive.Level(taken), 1);
      }
    }
  }
}

// The switch comes 1 s into the starter, and 3 s more outlast it. The single-element matcher
// requires one player in all, so a loop of the old set sounding beside the new one would fail.
TEST(CarMachine, ASwitchWhileTheStarterTurnsEndsInTheNewSetsIdle) {
  for (const char* tag : {"GTRR35", "Hellcat", "Mustang", "CorvetteZR1"}) {
    CarDrive drive(tag);
    drive.Tap("key");
    drive.Tap("start");
    drive.Wait(1);
    drive.Press("set-1");
    drive.Wait(3);
    EXPECT_EQ(drive.probe().sound_set(), 1) << tag;
    EXPECT_THAT(drive.Sounding(), ElementsAre(testing::HasSubstr("Idling"))) << tag;
  }
}

TEST(CarMachine, ASwitchIsRefusedWhileTheEngineRevsAndSomeSaySo) {
  const struct {
    std::string tag;
    std::string button;
    // Whether the refusal puts up the "warning" object. The Supra refuses its set 2 as firmly as
    // its set 1, but silently.
    bool note;
  } refusals[] = {{"Supra", "set-1", true},       {"Supra", "set-2", false},
                  {"Mustang", "set-1", true},     {"GTRR34", "set-1", true},
                  {"CorvetteZR1", "set-1", true}, {"CorvetteZR1", "cabin", true}};
  for (const auto& [tag, button, note] : refusals) {
    SCOPED_TRACE(testing::Message() << tag << " " << button);
    CarDrive drive(tag);
    drive.StartEngine();
    drive.StabToTheLimiter();
    drive.Press(button);
    EXPECT_EQ(drive.probe().sound_set(), 0);
    // Brackets how long the notice stays: still visible 2.8 s after the press, gone by 3.3 s.
    drive.Wait(2.8);
    EXPECT_EQ(drive.Sees("warning"), note);
    drive.Wait(0.5);
    EXPECT_FALSE(drive.Sees("warning"));
  }
}

TEST(CarMachine, AnEngineLeftRevvingStopsOnReturnAndOnlyTheR34KeepsItsExhaust) {
  for (const auto& [tag, set] : {std::pair("Aventador", 0), std::pair("Mustang", 0),
                                 std::pair("CorvetteZR1", 0), std::pair("GTRR34", 1)}) {
    SCOPED_TRACE(tag);
    // Set 1 is chosen with the engine off, so each car revs in it. The set after the return then
    // tells whether the choice was kept: 1 in the R34, back to 0 in the others.
    CarDrive drive(tag, {"set-1"});
    drive.StartEngine();
    drive.StabToTheLimiter();
    drive.Open(drive.trace().back().scene);
    drive.Lift();
    EXPECT_EQ(drive.engine().itrate, kOff);
    EXPECT_EQ(drive.probe().sound_set(), set);
    EXPECT_FALSE(drive.Sees("warning"));
    EXPECT_THAT(drive.Hear("Shutting", 0.2), testing::SizeIs(1));
  }
}

TEST(CarMachine, AFallHasTheCrackleAndTheWhistleOfItsSpeed) {
  const struct {
    int rpm;
    std::set<std::string> heard;
  } falls[] = {{3000, {"AudioScriptCrackle4000S1000RR"}},
               {4500, {"AudioScriptCrackle6000S1000RR", "AudioScriptTurboLow"}},
               {6500, {"AudioScriptCrackle8000Aventador", "AudioScriptTurbo"}}};
  for (const auto& [rpm, heard] : falls) {
    // The same falls without the two switches must be free of script sounds, which ties both the
    // crackle and the whistle to the buttons.
    for (const bool switched_on : {true, false}) {
      CarDrive drive("Aventador");
      if (switched_on) {
        drive.Press("sport");
        drive.Press("turbo");
      }
      drive.StartEngine();
      drive.RiseTo(rpm);
      drive.Lift();
      // The search takes in crackles and whistles alike, and the sets must be equal, so an extra
      // sound fails as well as a missing one. At 3000 rpm that rules out a whistle.
      EXPECT_EQ(drive.Hear("AudioScript", 1), switched_on ? heard : std::set<std::string>()) << rpm;
    }
  }
}

TEST(CarMachine, LettingGoOfARiseInSportModeBackfiresOnceAboveTheCarsMark) {
  const struct {
    std::string tag;
    int rpm;
    int flames;
  } rises[] = {
      {"Aventador", 5500, 0}, {"Aventador", 6500, 2}, {"Mustang", 3300, 0}, {"Mustang", 4500, 4}};
  // The two speeds of a car lie on either side of its mark: the Aventador burns nothing from 5500
  // and two flames from 6500, the Mustang nothing from 3300 and four from 4500.
  for (const auto& [tag, rpm, flames] : rises) {
    CarDrive drive(tag, {"sport"});
    drive.StartEngine();
    drive.RiseTo(rpm);
    drive.Lift();
    EXPECT_EQ(drive.CountFlames(1), flames) << tag << " at " << rpm;
  }
}

TEST(CarMachine, ALimiterThatTakesOverJustAfterAReleaseIsNotEndedByItsFall) {
  int frames_to_limiter = 0;
  // Both drives must make exactly the same moves up to here, or the frames counted in the
  // rehearsal would not fit the second drive.
  const auto rise = [](CarDrive& drive) {
    drive.StartEngine();
    drive.RiseTo(3000);
  };
  CarDrive rehearsal("Aventador");
  rise(rehearsal);
  for (; rehearsal.engine().itrate == kRise; rehearsal.Step()) ++frames_to_limiter;

  CarDrive drive("Aventador");
  rise(drive);
  // Stops two frames short of the rehearsal's count: if the limiter came after 10 steps, this
  // takes 8. The release and the new stab then fall right at the edge of the limiter.
  for (int frame = 2; frame < frames_to_limiter; ++frame) drive.Step();
  drive.Slide("throttle", 0);
  // Shows that the release came while the engine was still rising, so the limiter below really
  // took over after it.
  ASSERT_EQ(drive.engine().itrate, kRise);
  drive.Slide("throttle", 100);
  EXPECT_EQ(drive.engine().itrate, kLimiter);
}

TEST(CarMachine, SportModeChangesTheLimiterOfTheSetsThatHaveASecondOne) {
  const struct {
    std::string tag;
    std::string set;
    std::string limiter;
    // Independent of the limiter's name: the Supra's set 1 burns four flames without a "Crackles"
    // limiter, and the Hellcat's set 2 has one and burns none.
    int flames;
  } cars[] = {{"GTRR35", "set-1", "CracklesR35Aft1", 4}, {"Supra", "set-0", "CracklesSupra", 4},
              {"Supra", "set-1", "AventadorAft1", 4},    {"Aventador", "set-0", "Aventador", 0},
              {"Hellcat", "set-2", "CracklesR35Tit", 0}, {"GTRR34", "set-0", "CracklesR34", 2},
              {"GTRR34", "set-1", "MustangBorla1", 2},   {"Mustang", "set-0", "Mustang", 0}};
  for (const auto& [tag, set, limiter, flames] : cars) {
    SCOPED_TRACE(testing::Message() << tag << " " << set);
    CarDrive drive(tag, {set, "sport"});
    drive.StartEngine();
    drive.StabToTheLimiter();
    EXPECT_EQ(drive.CountFlames(1), flames);
    EXPECT_THAT(drive.Hear("Limiter", 0.1), ElementsAre("AudioNRevLimiter" + limiter));
    drive.LetItIdle();
    EXPECT_EQ(drive.CountFlames(0.1), 0);
  }
}

TEST(CarMachine, AStopInTheMiddleOfAFlashDoesNotLeaveItOn) {
  CarDrive drive("GTRR35", {"sport"});
  drive.StartEngine();
  drive.ReleaseFrom(6000);
  drive.Press("start");
  ASSERT_EQ(drive.engine().itrate, kOff);
  // Proves that the stop fell inside the flash. Without this, the false below would also pass if
  // no flash had begun.
  EXPECT_TRUE(FlashIsOn(drive));
  drive.Wait(0.1);
  EXPECT_FALSE(FlashIsOn(drive));
}

// One move of a driver who does not wait for anything.
void Thrash(CarDrive& drive, Random& dice) {
  constexpr const char* kButtons[] = {"set-0", "set-1", "set-2", "sport", "normal", "gt500"};
  // Moves 13 to 18 pick one of the six buttons, 13 being "set-0" and 18 "gt500". A change to the
  // list needs the bounds here changed with it.
  const int move = dice.Range(0, 20);
  if (move < 7) {
    drive.Slide("throttle", dice.Range(0.F, 100.F));
  } else if (move < 13) {
    drive.Lift();
  } else if (move < 19) {
    const char* button = kButtons[move - 13];
    // The cars do not all have the same buttons. A missing one is skipped, though the move still
    // ends in its wait.
    if (drive.world().ui().Find(button)) drive.Press(button);
  } else {
    drive.Press("start");
  }
  drive.Wait(dice.Range(0, 3) == 0 ? dice.Range(0.F, 2.F) : dice.Range(0.F, 0.1F));
}

TEST(CarMachine, ComesBackToAFullIdleOfOneLoopHoweverItIsDriven) {
  // One generator serves all the cars in turn, so adding a car or another draw in Thrash changes
  // the moves of those that follow.
  Random dice(1);
  for (const char* tag : {"GTRR35", "Aventador", "Supra", "Hellcat", "Ferrari488", "Mustang",
                          "GTRR34", "CorvetteZR1", "S1000RR"}) {
    CarDrive drive(tag);
    drive.StartEngine();
    // The rounds go on with the same drive, so whatever one leaves behind is carried into the
    // next.
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE(testing::Message() << tag << " in round " << round);
      for (int move = 0; move < 12; ++move) Thrash(drive, dice);
      drive.Slide("throttle", 0);  // it does not spring back while the engine is off
      drive.Lift();
      // The button also stops a running engine, so it is pressed only if the thrashing left the
      // engine stopped.
      if (drive.engine().istartfromtouch == StartRequest::kStopped) drive.Press("start");
      drive.Wait(6);
      ASSERT_EQ(drive.engine().itrate, kIdle);
      std::vector<std::string> heard = drive.Sounding();
      // This loop may sound beside the Mustang's idle. It has to go before the check for a single
      // loop, which in turn guards the access to heard[0].
      std::erase(heard, "AudioIdlingMustangSport");
      ASSERT_THAT(heard, ElementsAre(testing::HasSubstr("Idling")));
      ASSERT_EQ(drive.world().root().Find(heard[0])->Get<AudioSource>()->volume(), 1);
    }
  }
}

}  // namespace
}  // namespace motorhum
