// A user's own folder of recordings, with the mistakes that users make, through a real scene.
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
          short_rise + ": it lasts 4 s, but its player needs 7.2 s; using it all the same"));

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

// Where a rise too short for its table ends, the engine is taken to be at the top.
TEST_F(OwnRecordings, ARiseThatRunsOutEarlyHoldsTheLimiterUntilTheThrottleGoesBack) {
  Write("clips/AudioNSLI.wav", 1);
  Drive drive("MotorhumScene-ZX10", {.world = {.assets = {.user = folder_.path()}}});
  drive.StartEngine();
  const EngineState& engine = drive.engine();
  const auto holds_limiter = [&] {
    return engine.itrate == SoundState::kLimiter && engine.rpm1 >= 14000 &&
           drive.IsSounding("AudioNRevLimiter") && !drive.IsSounding("AudioNFSR15000");
  };

  // A slow push, too slow for a free-spin rise.
  bool limiter = false;
  for (float value = 0.25F; value <= 100; value += 0.25F) {
    drive.Slide("throttle", value);
    if (limiter) {
      ASSERT_TRUE(holds_limiter()) << "at " << value;
    } else if (engine.itrate == SoundState::kLimiter) {
      limiter = true;
    } else {
      ASSERT_TRUE(engine.itrate == SoundState::kIdle || engine.itrate == SoundState::kRise);
    }
  }
  ASSERT_TRUE(limiter);
  for (int frame = 0; frame < 60; ++frame, drive.Step()) ASSERT_TRUE(holds_limiter());

  drive.Lift();
  EXPECT_EQ(engine.itrate, SoundState::kTopFall);
  EXPECT_TRUE(drive.WaitFor(SoundState::kIdle, 3));
}

}  // namespace
}  // namespace motorhum
