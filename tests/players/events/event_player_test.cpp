/*
 * Checks the clips played for engine events, and the limiter that swings the holder's speed
 * between two values. A setting can come from the holder's block, `engine`, or from the block of a
 * row's home in `run`, so the tests give these blocks different values to show which one was read.
 */
#include "players/events/event_player.h"

#include <array>

#include "players/events/limiter_player.h"
#include "players/player_fixture.h"

namespace motorhum {
namespace {

using Limiter = PlayerFixture;
using EventClip = PlayerFixture;

TEST_F(Limiter, BouncesItsHoldersSpeedUntilItIsStopped) {
  const struct {
    const char* name;
    int entry;
    int frames;
    std::array<int, 3> speeds;
  } cases[] = {
      {"AudioNRevLimiter", 15000, 3, {14000, 15000, 14000}},
      {"AudioNRevLimiterR35Tit", 7400, 5, {7500, 7000, 7500}},
      {"AudioNRevLimiterAlto", 6000, 6, {5500, 6000, 5500}},
  };
  for (const auto& limit : cases) {
    auto& limiter = Add<LimiterPlayer>(limit.name);
    engine = {.rpm1 = limit.entry, .ivibrating = 1};
    limiter.Play();
    for (const int speed : limit.speeds) {
      // The change must come on the exact frame: with a period of 3 frames, 15000 holds for two
      // frames and becomes 14000 on the third.
      Frames(limit.frames - 1);
      EXPECT_NE(engine.rpm1, speed) << limit.name;
      Frames(1);
      EXPECT_EQ(engine.rpm1, speed) << limit.name;
    }
    limiter.Stop();
    engine.rpm1 = 0;
    Wait(1);
    EXPECT_EQ(engine.rpm1, 0) << limit.name;
  }
}

TEST_F(Limiter, LeavesTheSpeedAloneUnlessTheEngineIsAtTheLimit) {
  auto& limiter = Add<LimiterPlayer>("AudioNRevLimiter");
  limiter.Play();
  // Six seconds outlast the 5 s clip that a row without a table gets here, so a limiter that is
  // still heard must be looping.
  Wait(6);
  EXPECT_EQ(engine.rpm1, 0);
  EXPECT_TRUE(limiter.IsAudible());
}

TEST_F(Limiter, LeavesTheSpeedAloneOnceItsSetIsNoLongerCurrent) {
  auto& limiter = Add<LimiterPlayer>("AudioNRevLimiterR35");
  engine = {.rpm1 = 7400, .ivibrating = 1};
  limiter.Play();
  limiter.set_in_use(false);
  Wait(1);
  EXPECT_EQ(engine.rpm1, 7400);
}

TEST_F(EventClip, WaitsTheDelayOfItsRowOrOfItsHomeBlock) {
  // No case expects 9, so a delay read from the holder's block would fail.
  engine.dtpop = engine.dtcrackle = 9;
  const std::pair<const char*, double> cases[] = {
      {"AudioStarting", 0},
      {"AudioLaunchCConst8000", 2.3},
      {"AudioScriptCrackle8000", 0.5},
      {"AudioScriptCrackle8000R35", 0.21},
      {"AudioScriptCrackle6000R35", 0.4},
  };
  for (const auto& [name, delay] : cases) {
    auto& clip = Add<EventPlayer>(name);
    // Set after the player is made, so a delay already copied at that point would miss it.
    run.Engine("SoundEngineZX10").dtpop = 0.5F;
    clip.Play();
    EXPECT_NEAR(DelayOf(clip), delay, 1e-4) << name;
  }
}

TEST_F(EventClip, TakesTheGarageMixThatItsRowNames) {
  engine.ReverbXoneMix = 1.1F;
  run.Engine("AudioEngineMustang").ReverbXoneMix = 1.01F;
  run.Engine("AudioEngineS1000RRAkra").ReverbXoneMix = 1.02F;
  const std::pair<const char*, float> cases[] = {
      {"AudioStarting", 1.09F},
      {"AudioStartupMustang", 1.01F},
      {"AudioScriptI4Crackle10000", 1.02F},
      {"AudioLaunchC8000", 1.1F},
  };
  for (const auto& [name, mix] : cases) {
    auto& clip = Add<EventPlayer>(name);
    clip.ReverbGarage();
    EXPECT_EQ(clip.source().reverb_mix(), mix) << name;
  }
}

TEST_F(EventClip, TheTurboFollowsItsVolumeSetting) {
  auto& turbo = Add<TurboPlayer>("AudioScriptTurbo");
  run.settings.turbovol = 0.5F;
  // The setting changes after the player is made and Play is not called, so the frame alone must
  // apply it.
  Frames(1);
  EXPECT_EQ(turbo.source().volume(), 0.5F);
}

}  // namespace
}  // namespace motorhum
