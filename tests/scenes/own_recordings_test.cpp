// A user's own folder of recordings, with the mistakes that users make, through a real scene.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sndfile.hh>

#include "core/sound_state.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "support/drive.h"
#include "support/temp_folder.h"

namespace motorhum {
namespace {

using testing::AllOf;
using testing::ElementsAre;

class OwnRecordings : public testing::Test {
 protected:
  // A tone of that many seconds at 48 kHz, so that it is resampled on the way in.
  std::string Write(std::string_view name, double seconds) {
    const std::filesystem::path file = folder_.Write(name, "");
    std::vector<float> tone(static_cast<std::size_t>(seconds * 48000));
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = (i / 50) % 2 == 0 ? 0.2F : -0.2F;
    SndfileHandle(file.string(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 48000)
        .write(tone.data(), std::ssize(tone));
    return file.string();
  }

  // The length of the clip that the player of that name holds.
  static double LengthOf(Drive& drive, std::string_view player) {
    for (const AudioSource* source : drive.world().audio().sources()) {
      if (source->clip_name() == player) return source->length();
    }
    throw std::runtime_error("no player " + std::string(player));
  }

  TempFolder folder_;
};

TEST_F(OwnRecordings, EachMistakeGetsOneWarningAndTheRestPlays) {
  const std::string cut = Write("clips/AudioIdling.wav", 1);
  std::filesystem::resize_file(cut, 100);
  const std::string short_rise = Write("clips/AudioNSLI.wav", 4);
  const std::string misspelt = Write("clips/AudioIdlingg.wav", 1);
  const std::string stray = folder_.Write("notes.txt", "the idle is cut").string();

  Drive drive("MotorhumScene-ZX10", {.world = {.assets = {.user = folder_.path()}}});
  EXPECT_THAT(
      drive.warnings(),
      ElementsAre(
          misspelt + ": no clip is called AudioIdlingg, so it is not read; motorhum-assets list "
                     "names the clips",
          stray + ": only clips/ and models/ are read; motorhum-assets list names the clips, and "
                  "docs/models.md names the models",
          cut + ": it is damaged: it ends after less than a millisecond of the 1 s that its header "
                "gives; using the made clip",
          short_rise + ": it lasts 4 s, but its player needs 7.2 s: from 7500 rpm up the rise goes "
                       "straight to the limiter; using it all the same"));

  drive.StartEngine();
  EXPECT_TRUE(drive.IsSounding("AudioIdling"));
  const Clip made = Clip::Read(AssetPaths::MadeFolder() / "clips/AudioIdling.wav");
  EXPECT_FLOAT_EQ(LengthOf(drive, "AudioIdling"), ToSeconds(made.length()));

  drive.Drag("throttle", 12, 0.2);
  ASSERT_EQ(drive.engine().itrate, SoundState::kRise);
  EXPECT_TRUE(drive.IsSounding("AudioNSLI"));
  EXPECT_FLOAT_EQ(LengthOf(drive, "AudioNSLI"), 4);
  EXPECT_EQ(drive.warnings().size(), 4U);
}

// What the catalogue knows of a player reaches the warnings: whether it loops, and whether
// anything plays it at all.
TEST_F(OwnRecordings, AnIdleTooShortToLoopPlaysWithAWarningAndAnUnplayedNameIsNotRead) {
  const std::string buzz = Write("clips/AudioIdling.wav", 10.0 / 48000);
  const std::string unplayed = Write("clips/AudioNFSR7500.wav", 1);

  Drive drive("MotorhumScene-ZX10", {.world = {.assets = {.user = folder_.path()}}});
  drive.StartEngine();
  EXPECT_TRUE(drive.IsSounding("AudioIdling"));
  EXPECT_LT(LengthOf(drive, "AudioIdling"), 0.001);
  EXPECT_THAT(
      drive.warnings(),
      ElementsAre(
          unplayed + ": nothing plays AudioNFSR7500, so it is not read; those that play "
                     "have a clip in motorhum-assets list",
          buzz + ": it lasts less than a millisecond, too short to loop as an engine, which needs "
                 "0.5 s at least; using it all the same"));
}

// Where a rise too short for its table ends, the engine is taken to be at the top, from the speed
// that its warning names.
TEST_F(OwnRecordings, ARiseThatRunsOutEarlyHoldsTheLimiterUntilTheThrottleGoesBack) {
  const std::string rise = Write("clips/AudioNSLI.wav", 1);
  Drive drive("MotorhumScene-ZX10", {.world = {.assets = {.user = folder_.path()}}});
  EXPECT_THAT(drive.warnings(),
              ElementsAre(rise + ": it lasts 1 s, but its player needs 7.2 s: from 2000 rpm up the "
                                 "rise goes straight to the limiter; using it all the same"));
  drive.StartEngine();
  const EngineState& engine = drive.engine();
  const auto holds_limiter = [&] {
    return engine.itrate == SoundState::kLimiter && engine.rpm1 >= 14000 &&
           drive.IsSounding("AudioNRevLimiter") && !drive.IsSounding("AudioNFSR15000");
  };

  // A slow push, too slow for a free-spin rise.
  bool limiter = false;
  int fastest_rise = 0;
  for (float value = 0.25F; value <= 100; value += 0.25F) {
    drive.Slide("throttle", value);
    if (limiter) {
      ASSERT_TRUE(holds_limiter()) << "at " << value;
    } else if (engine.itrate == SoundState::kLimiter) {
      limiter = true;
    } else {
      ASSERT_TRUE(engine.itrate == SoundState::kIdle || engine.itrate == SoundState::kRise);
      if (engine.itrate == SoundState::kRise) fastest_rise = std::max(fastest_rise, engine.rpm1);
    }
  }
  ASSERT_TRUE(limiter);
  EXPECT_THAT(fastest_rise, AllOf(testing::Le(2000), testing::Ge(1800)));
  for (int frame = 0; frame < 60; ++frame, drive.Step()) ASSERT_TRUE(holds_limiter());

  drive.Lift();
  EXPECT_EQ(engine.itrate, SoundState::kTopFall);
  EXPECT_TRUE(drive.WaitFor(SoundState::kIdle, 3));
}

// A fall too short for its table runs out at once where the engine's speed enters it past its
// end, and the engine is at idle before a sound of it is heard.
TEST_F(OwnRecordings, AFallThatRunsOutEarlyIsHeardOnlyAboveTheSpeedThatItsWarningNames) {
  const std::string fall = Write("clips/AudioNFSR.wav", 0.3);
  Drive drive("MotorhumScene-ZX10", {.world = {.assets = {.user = folder_.path()}}});
  EXPECT_THAT(drive.warnings(),
              ElementsAre(fall + ": it lasts 0.3 s, but its player needs 2 s: below 7550 rpm the "
                                 "fall goes straight to idle; using it all the same"));
  drive.StartEngine();
  const EngineState& engine = drive.engine();
  const struct {
    int lift_at;
    bool heard;
  } cases[] = {{4300, false}, {7000, false}, {8500, true}, {11000, true}};
  for (const auto& [lift_at_speed, heard] : cases) {
    const int lift_at = lift_at_speed;  // for the lambdas
    // Too gentle for a blip or a free-spin rise; a held throttle rises on.
    drive.Drag("throttle", 12, 0.2);
    ASSERT_TRUE(drive.WaitUntil([&] { return engine.rpm1 >= lift_at; })) << lift_at;
    ASSERT_EQ(engine.itrate, SoundState::kRise) << lift_at;
    const int lifted_at = engine.rpm1;
    drive.Lift();
    bool sounded = false;
    int slowest = lifted_at;
    const double lifted = drive.time();
    ASSERT_TRUE(drive.WaitUntil(
        [&] {
          if (engine.itrate == SoundState::kFall) {
            sounded = sounded || drive.IsSounding("AudioNFSR");
            slowest = std::min(slowest, engine.rpm1);
          }
          return engine.itrate == SoundState::kIdle;
        },
        3))
        << lift_at;
    EXPECT_EQ(sounded, heard) << lift_at;
    if (heard) {
      EXPECT_GE(slowest, 7550) << lift_at;
    } else {
      EXPECT_LT(drive.time() - lifted, 0.05) << lift_at;
    }
    drive.Wait(1);
  }
}

}  // namespace
}  // namespace motorhum
