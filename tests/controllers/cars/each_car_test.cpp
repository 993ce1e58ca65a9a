// The logic that is one car's own.
#include "controllers/cars/car_drive.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/model_instance.h"
#include "support/temp_folder.h"

namespace motorhum {
namespace {

using enum SoundState;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Both the lookup of the player and of its source are dereferenced unchecked, so the name must
// belong to an object in the scene that carries an AudioSource. The reference points into the
// drive's world and must not outlive the drive.
const AudioSource& SourceOf(CarDrive& drive, std::string_view player) {
  return *drive.world().root().Find(player)->Get<AudioSource>();
}

TEST(Aventador, ItsIdleFadesInUnderTheStarterWhereTheR35sIsThereAtOnce) {
  for (const auto& [tag, idle, fades] : {std::tuple("Aventador", "AudioIdlingAventador", true),
                                         std::tuple("GTRR35", "AudioIdlingR35", false)}) {
    CarDrive drive(tag);
    drive.StartEngine();
    drive.Wait(0.05);
    // The comparison tests both cars with one line: the Aventador's idle must still be below full
    // volume here, while the R35's must already have reached it.
    EXPECT_EQ(SourceOf(drive, idle).volume() < 1, fades) << tag;
    drive.Wait(0.3);
    EXPECT_EQ(SourceOf(drive, idle).volume(), 1) << tag;
  }
}

TEST(Aventador, ItsTitaniumSetTakesTheLastStartersTimeUntilTheEngineRevs) {
  CarDrive drive("Aventador", {"set-1"});
  // Expects a running engine: the first tap stops it, so the set is chosen at rest, and the second
  // starts it again. The clock is read after that tap, so only the wait for the idle counts.
  const auto seconds_to_idle = [&drive] {
    drive.Tap("start");
    drive.Press("set-2");
    drive.Tap("start");
    const double pressed = drive.time();
    EXPECT_TRUE(drive.WaitFor(kIdle));
    return drive.time() - pressed;
  };
  drive.StartEngine();
  EXPECT_NEAR(seconds_to_idle(), 2.8, 0.05);
  // This rise is what parts the two measurements. The same steps take about 2.8 s before it and
  // next to nothing after it.
  drive.RiseTo(3000);
  drive.LetItIdle();
  EXPECT_NEAR(seconds_to_idle(), 0, 0.05);
}

TEST(Hellcat, TheSuperchargerWhinesOverBlipsOfAnySetUntilTheEngineStops) {
  CarDrive drive("Hellcat", {"set-2"});
  drive.StartAndSettle();
  drive.Slide("throttle", 100);
  // The filter is this short because the clip names differ in case further on, "AudioSupercharger"
  // for the blips and "AudioSuperCharger" for the coast-downs; it has to match both.
  EXPECT_THAT(drive.Hear("AudioSuper", 0.5), IsEmpty());
  drive.LetItIdle();

  drive.Press("supercharger");
  drive.Slide("throttle", 100);
  EXPECT_THAT(drive.Hear("AudioSuper", 0.5),
              IsSupersetOf({"AudioSuperchargerBlip4000", "AudioSuperchargerBlip5000"}));
  drive.LetItIdle();
  // 4500 and 4501 sit on either side of a band's edge: a release at 4500 still takes the 4000
  // clip, one turn more takes the 5000 clip.
  for (const auto& [rpm, band] :
       {std::pair(3000, "3000"), std::pair(4500, "4000"), std::pair(4501, "5000")}) {
    // The check below accepts exactly one whine, so the one from the turn before needs time to
    // end.
    drive.Wait(2);
    drive.ReleaseFrom(rpm);
    EXPECT_THAT(drive.Hear("AudioSuper", 0.1),
                ElementsAre(std::string("AudioSuperChargerBlipC") + band));
  }
  // The last whine began only about a tenth of a second ago, so silence here means that the stop
  // cut it off, not that it ran out.
  drive.Tap("start");
  EXPECT_THAT(drive.Hear("AudioSuper", 0.1), IsEmpty());
}

TEST(F488, ItsStockIdleRunsOnInSilenceAndTheLowestCoastDownMakesWayForIt) {
  CarDrive drive("Ferrari488");
  drive.StartAndSettle();
  drive.StabToTheLimiter();
  // Playing and sounding are different things here: the source keeps running while nothing of it
  // is heard.
  EXPECT_TRUE(SourceOf(drive, "AudioIdlingF488").is_playing());
  EXPECT_FALSE(drive.IsSounding("AudioIdlingF488"));
  drive.LetItIdle();

  drive.ReleaseFrom(2900);
  ASSERT_TRUE(drive.WaitFor(kIdle));
  drive.Wait(0.4);
  EXPECT_THAT(drive.Sounding(), ElementsAre("AudioIdlingF488"));
  // The silence is already checked above; this asks for more, that the coast-down's source has
  // really stopped, unlike the idle's on the limiter.
  EXPECT_FALSE(SourceOf(drive, "AudioNBLIPC3000F488").is_playing());
}

TEST(Mustang, AReleaseWhereItsBandsOverlapStartsBothCoastDowns) {
  CarDrive drive("Mustang");
  drive.StartEngine();
  // 2801 rpm falls into the bands of both the 3000 and the 4000 clip, so one release must start
  // the two together.
  drive.ReleaseFrom(2801);
  EXPECT_THAT(drive.Hear("BLIPC", 0.1),
              ElementsAre("AudioNBLIPC3000Mustang", "AudioNBLIPC4000Mustang"));
}

TEST(Mustang, BodyAndSoundChangeTogetherAndOnlyWhileTheEngineIsOff) {
  CarDrive drive("Mustang", {"set-1", "set-2"});
  drive.StartAndSettle();
  // Pressed with the engine running, this must change neither the sound nor the body. The same
  // press counts further down, between the two taps of start.
  drive.Press("gt500");
  drive.Wait(1);
  EXPECT_THAT(drive.Sounding(), ElementsAre("AudioIdlingGT350"));
  EXPECT_TRUE(drive.Sees("body-gt350") && !drive.Sees("body-gt500"));

  drive.Tap("start");
  drive.Press("gt500");
  drive.Tap("start");
  drive.Wait(4);
  // The refusal holds the other way too: the GT350 set, asked for while the engine runs, leaves
  // the GT500's body and idle in place.
  drive.Press("set-2");
  drive.Wait(1);
  EXPECT_THAT(drive.Sounding(), ElementsAre("AudioIdlingMustang"));
  EXPECT_TRUE(drive.Sees("body-gt500") && !drive.Sees("body-gt350"));
}

// The GT350 set is chosen only while stopped, and so is left only at idle, where nothing fades its
// idle out: it ends with its sound source, which goes half a second after the switch.
TEST(Mustang, TheGT350IdleEndsWithItsSoundSourceAfterASwitchAtIdle) {
  CarDrive drive("Mustang", {"set-2"});
  drive.StartAndSettle();
  ASSERT_THAT(drive.Sounding(), ElementsAre("AudioIdlingGT350"));
  drive.Press("set-0");
  drive.Wait(1);
  EXPECT_FALSE(drive.Sees("mustang-gt350"));
  EXPECT_THAT(drive.Sounding(), ElementsAre("AudioIdlingMustang"));
}

TEST(Mustang, AStartInSportModeAddsAnIdleLayerFromTheNextIdleOn) {
  CarDrive drive("Mustang", {"sport"});
  drive.StartAndSettle();
  // Sport mode was chosen before the start, yet the first idle lacks the layer; it takes a rise
  // and a return to bring it in.
  EXPECT_FALSE(drive.IsSounding("AudioIdlingMustangSport"));
  drive.RiseTo(3000);
  drive.LetItIdle();
  EXPECT_THAT(drive.Hear("Idling", 0.1),
              ElementsAre("AudioIdlingMustang", "AudioIdlingMustangSport"));
  drive.StabToTheLimiter();
  EXPECT_THAT(drive.Hear("Idling", 0.1), IsEmpty());
}

TEST(Corvette, TheViewGoesInAndOutWithTheSound) {
  CarDrive drive("CorvetteZR1");
  drive.StartAndSettle();
  drive.Press("set-1");
  EXPECT_FALSE(drive.Sees("main-camera"));
  EXPECT_TRUE(drive.Sees("tachometer"));
  // "Audio" matches every player named in these tests, so the outside idle may not be heard even
  // briefly after the switch.
  EXPECT_THAT(drive.Hear("Audio", 1), ElementsAre("AudioIdlingCorvetteInterior"));
  drive.Press("set-0");
  EXPECT_TRUE(drive.Sees("main-camera") && drive.Sees("tachometer"));
}

// From either seat: the inside sound, heard and revved, under the view that was there.
TEST(Corvette, TheCabinChoiceTakesTheInsideSoundAndLeavesTheViewAsItIs) {
  for (const bool inside : {false, true}) {
    SCOPED_TRACE(inside ? "inside" : "outside");
    CarDrive drive("CorvetteZR1");
    drive.StartAndSettle();
    if (inside) drive.Press("set-1");
    drive.Press("cabin");
    EXPECT_EQ(drive.probe().sound_set(), 1);
    // The cabin choice must not move the camera: it stays visible from outside, and stays hidden
    // if set-1 had hidden it before.
    EXPECT_EQ(drive.Sees("main-camera"), !inside);
    EXPECT_TRUE(drive.Sees("tachometer"));
    EXPECT_THAT(drive.Hear("Idling", 0.3), testing::Contains("AudioIdlingCorvetteInterior"));
    drive.Wait(0.5);
    EXPECT_THAT(drive.Hear("Idling", 0.5), ElementsAre("AudioIdlingCorvetteInterior"));
    // Takes the last child of the choice's object for its tick, so a child added behind it would
    // break this check.
    const auto ticked = [&drive](std::string_view choice) {
      return drive.world().root().Find(choice)->children().back()->shown();
    };
    // The cabin plays sound set 1 but has a tick of its own, so set-1 must not look chosen.
    EXPECT_TRUE(ticked("cabin") && !ticked("set-0") && !ticked("set-1"));

    drive.StabToTheLimiter();
    EXPECT_THAT(drive.Hear("Corvette", 0.2),
                AllOf(testing::Contains("AudioNRevLimiterCorvetteInterior"),
                      testing::Each(testing::HasSubstr("Interior"))));
    drive.LetItIdle();
    drive.Press("set-0");
    EXPECT_THAT(drive.Hear("Idling", 1), testing::Contains("AudioIdlingCorvette"));
    EXPECT_TRUE(drive.Sees("main-camera"));
  }
}

TEST(Huracan, EachDriveModeHasItsOwnIdleAndOnlyOneOutlastsAChange) {
  constexpr const char* kNormal = "AudioIdlingS1000RRAkra";
  constexpr const char* kSport = "AudioIdlingSportS1000RRAkra";
  CarDrive drive("S1000RR");
  drive.StartAndSettle();
  drive.Press("sport");
  drive.Wait(0.1);
  // A tenth of a second after the press both idles sound, which proves that the rise below
  // interrupts the fade rather than following it.
  EXPECT_THAT(drive.Sounding(), IsSupersetOf({kNormal, kSport}));

  // In the middle of the cross-fade.
  drive.RiseTo(4000);
  EXPECT_THAT(drive.Hear("Idling", 0.1), IsEmpty());
  drive.LetItIdle();
  EXPECT_THAT(drive.Sounding(), ElementsAre(kSport));

  drive.StabToTheLimiter();
  drive.Press("normal");
  drive.LetItIdle();
  EXPECT_THAT(drive.Sounding(), ElementsAre(kNormal));
}

TEST(Huracan, AStartInSportModeIdlesWithoutABreak) {
  CarDrive drive("S1000RR", {"sport"});
  drive.Tap("key");
  drive.Tap("start");
  drive.Wait(1.6);
  // The wait succeeds on the first frame without the idle, so expecting it to fail demands the
  // sound in every frame of that second.
  EXPECT_FALSE(
      drive.WaitUntil([&] { return !drive.IsSounding("AudioIdlingSportS1000RRAkra"); }, 1));
}

TEST(Huracan, ARiseDoesNotRearmItsBlipAsItDoesTheMustangs) {
  for (const auto& [tag, state] : {std::pair("S1000RR", kRise), std::pair("Mustang", kBlip)}) {
    CarDrive drive(tag);
    drive.StartEngine();
    drive.Slide("throttle", 100);
    drive.Wait(0.1);
    drive.Slide("throttle", 0);
    drive.Slide("throttle", 100);
    // Read straight after the throttle reopens, with no wait between: the first car must still be
    // in its rise, while the Mustang has gone back to a blip.
    EXPECT_EQ(drive.engine().itrate, state) << tag;
  }
}

Color PaintOf(Drive& drive) {
  return drive.world().root().Find("vehicle")->Get<ModelInstance>()->MaterialNamed("body").color;
}

TEST(CarPaint, TheFirstSlotIsOnTheCarAfterARestartOfTheProgram) {
  // The prefix of the saved keys is not always the car's own: the Aventador, Hellcat and
  // Ferrari488 store their paint under R35, as the GTRR35 does.
  const std::pair<std::string, std::string> keys[] = {
      {"Mustang", "Mustang"}, {"CorvetteZR1", "Corvette"}, {"GTRR34", "R34"},    {"GTRR35", "R35"},
      {"Aventador", "R35"},   {"Hellcat", "R35"},          {"Ferrari488", "R35"}};
  for (const auto& [tag, prefix] : keys) {
    SCOPED_TRACE(tag);
    // A new folder for each car matters because of the shared prefix: with one file for all, the
    // GTRR35's saved green could pass for the Aventador's.
    const TempFolder folder;
    const AppOptions options{.preferences = folder / "preferences.db"};
    {
      // The inner block ends this drive before the second opens the same preferences, which is
      // what makes it a restart.
      Drive first("MotorhumScene-" + tag, options);
      for (const char* widget : {"paint", "page-custom", "colour-green", "save-1"}) {
        first.Tap(widget);
      }
    }
    Drive second("MotorhumScene-" + tag, options);
    // Nothing is tapped in the second drive, so the green can only have come from the preferences.
    EXPECT_EQ(PaintOf(second), (Color{0, 1, 0}));
    EXPECT_EQ(second.world().preferences().GetInt(prefix + "Colour1"), 3);
  }
}

}  // namespace
}  // namespace motorhum
