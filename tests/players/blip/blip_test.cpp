/*
 * Checks how a blip layer's start delay depends on the engine speed, and how the silent clock
 * moves that speed. Each delay is measured through DelayAt, which makes a player, sets the speed,
 * plays it and reads back when its clip will begin. The `run` outlives these players, so a delay
 * stored there by one start can reach the next.
 */
#include "players/blip/blip_clock.h"
#include "players/blip/target_blip_player.h"
#include "players/player_fixture.h"

namespace motorhum {
namespace {

// DelayOf gives -1 for a clip that is not going to play, so one comparison covers silence and
// delays alike.
constexpr double kSilent = -1;
constexpr double kOneSample = 1.0 / kSampleRate;

class Blip : public PlayerFixture {
 protected:
  // Each start is of a new player, as in a new scene.
  double DelayAt(const char* name, int rpm) {
    auto& layer = Add<TargetBlipPlayer>(name);
    engine.rpm1 = rpm;
    layer.Play();
    return DelayOf(layer);
  }
};

TEST_F(Blip, TheClockIsSilentAndFollowsItsTable) {
  auto& clock = Add<BlipClock>("AudioNBLIP");
  engine = {.itrate = SoundState::kBlip, .rpm1 = 1100};
  clock.Play();
  // The first frame reads the entry position, so the 31st reads the clip 30 frames after the
  // start.
  Frames(31);
  EXPECT_FALSE(clock.IsAudible());
  EXPECT_EQ(engine.rpm1, 14000);
}

TEST_F(Blip, ALayerStartsByTheBandOfTheEngineSpeed) {
  const struct {
    const char* name;
    int rpm;
    double delay;
  } cases[] = {
      {"AudioNBLIP2000", 1999, 0},
      {"AudioNBLIP2000", 2000, 1},
      {"AudioNBLIP2000Corvette", 1500, 1},
      {"AudioNBLIP2000R35Aft1", 4000, 0},
      {"AudioNBLIP2000STriple", 2000, kSilent},
      {"AudioNBLIP4000Corvette", 1999, 0.259},
      {"AudioNBLIP4000Corvette", 2000, 0.172},
      {"AudioNBLIP4000Corvette", 3000, 0},
      {"AudioNBLIP4000Corvette", 4000, kSilent},
      {"AudioNBLIP4000MustangBorla1", 2000, 0},
      {"AudioNBLIP4000STripleAkra1", 3500, kSilent},
      {"AudioNBLIP6000Alto", -1, 0.232},
      {"AudioNBLIP6000R35", 5399, 0.136},
      {"AudioNBLIP6000R35", 5400, 0},
      {"AudioNBLIP14000", 7999, 0.031},
      {"AudioNBLIP14000", 13999, 0},
      {"AudioNBLIP14000", 14000, kSilent},
      {"AudioNBLIP14000ZX25", 9999, 0.234},
      {"AudioSuperchargerBlip5000", 2999, 0.03},
  };
  for (const auto& start : cases) {
    EXPECT_NEAR(DelayAt(start.name, start.rpm), start.delay, kOneSample)
        << start.name << " at " << start.rpm;
  }
}

TEST_F(Blip, ALayerKeepsItsLastDelayForTheWholeRun) {
  EXPECT_EQ(DelayAt("AudioNBLIP5000", 5200), 0);
  EXPECT_NEAR(DelayAt("AudioNBLIP5000", 3500), 0.052, kOneSample);
  // Starting at 4500 plays at once without replacing the stored 0.052, which the next start at
  // 5200 then uses.
  EXPECT_EQ(DelayAt("AudioNBLIP5000", 4500), 0);
  EXPECT_NEAR(DelayAt("AudioNBLIP5000", 5200), 0.052, kOneSample);
  EXPECT_EQ(run.BlipDelay("AudioNBLIP5000"), 0.052F);
  EXPECT_EQ(DelayAt("AudioNBLIP5000Akra1", 5200), 0);
}

TEST_F(Blip, AStopCancelsAWaitingLayerButLetsThe3000LayerPlayOut) {
  auto& to_3000 = Add<TargetBlipPlayer>("AudioNBLIP3000");
  auto& to_4000 = Add<TargetBlipPlayer>("AudioNBLIP4000");
  for (TargetBlipPlayer* layer : {&to_3000, &to_4000}) {
    // No frame passes between the start and the stop, so both layers are stopped at the same early
    // point.
    layer->Play();
    layer->Stop();
  }
  Wait(0.2);
  EXPECT_TRUE(to_3000.IsAudible());
  EXPECT_FALSE(to_4000.IsAudible());
}

}  // namespace
}  // namespace motorhum
