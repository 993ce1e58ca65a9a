/*
 * Drives rise, fall and gear players against one shared engine state and checks what they write
 * back. Play or GearChange starts a player, and the next frame writes rpm1 and, for geared
 * players, bikespeed. The engine's state and gear decide whether a player writes at all. The fade
 * flags are shared as well.
 */
#include "players/player_fixture.h"
#include "players/rev/gear_player.h"

namespace motorhum {
namespace {

using RevPlayer = PlayerFixture;

TEST_F(RevPlayer, ARiseFromIdleReadsTheStepThatItEnters) {
  auto& rise = Add<RisePlayer>("AudioNSLI");
  engine = {.itrate = SoundState::kRise, .rpm1 = 1100};
  rise.Play();
  Frames(1);
  EXPECT_EQ(engine.rpm1, 1300);
}

// The first clip ends after 1 s, before its table does. The second lasts 10 s, so its table ends
// it, between 3.05 and 3.15 s.
TEST_F(RevPlayer, RunsOutAtTheEndOfItsClipOrOfItsTableWhicheverComesFirst) {
  auto& cut_short = Add<TopFallPlayer>("AudioNFSR15000", 1);
  auto& overlong = Add<TopFallPlayer>("AudioNFSR15000Akra1", 10);
  EXPECT_FALSE(cut_short.RanOut());
  cut_short.Play();
  overlong.Play();
  Wait(1.05);
  EXPECT_TRUE(cut_short.RanOut());
  Wait(2);
  EXPECT_FALSE(overlong.RanOut());
  Wait(0.1);
  EXPECT_TRUE(overlong.RanOut());
}

TEST_F(RevPlayer, AHiddenSetWritesNothing) {
  Add<FallPlayer>("AudioNFSR").object().Hide();
  engine = {.itrate = SoundState::kFall, .rpm1 = 4000};
  Frames(1);
  EXPECT_EQ(engine.rpm1, 4000);
}

TEST_F(RevPlayer, EveryFadeOutOfARiseIsGradual) {
  auto& rise = Add<RisePlayer>("AudioNSLI");
  // The second round shows that the first left the volume at 1, with the same 11 ticks to go.
  for (int release = 0; release < 2; ++release) {
    rise.Play();
    EXPECT_EQ(Ticks(engine.ifadeoutsli, [&] { rise.Fadeout(); }), 11);
    EXPECT_FALSE(rise.source().is_playing());
    EXPECT_EQ(rise.source().volume(), 1);
  }
}

TEST_F(RevPlayer, AStartEndsItsOwnFadeOutAndARiseBeginsAtFullVolume) {
  auto& rise = Add<RisePlayer>("AudioNSLI");
  // All three flags are up, and the rise may clear its own, ifadeoutsli, and no other.
  engine.ifadeoutsli = engine.ifadeoutfsi1 = engine.ifadeoutnfsr = 1;
  rise.Fadeout();
  rise.Play();
  Add<TopFallPlayer>("AudioNFSR15000").Play();
  EXPECT_EQ(rise.source().volume(), 1);
  EXPECT_EQ(engine.ifadeoutsli, 0);
  EXPECT_EQ(engine.ifadeoutfsi1, 1);
  EXPECT_EQ(engine.ifadeoutnfsr, 1) << "that fade is the fall's";
}

TEST_F(RevPlayer, AStoppedFallStartsSilentAndFadesIn) {
  auto& fall = Add<FallPlayer>("AudioNFSR");
  EXPECT_EQ(Ticks(engine.ifadeinnfsr, [&] { fall.Fadein(); }), 1);
  fall.Stop();
  fall.Play();
  EXPECT_FALSE(fall.IsAudible());
  EXPECT_EQ(Ticks(engine.ifadeinnfsr, [&] { fall.Fadein(); }), 11);
  EXPECT_TRUE(fall.IsAudible());
}

TEST_F(RevPlayer, AGearChangeCarriesTheRoadSpeedOn) {
  const struct {
    const char* name;
    float speed_before;
    int rpm;
    float speed;
  } cases[] = {
      {"AudioNSLIGear2", 132, 8000, 133},  // 136 is exactly 4 away, and no match.
      {"AudioNSLIGear4", 100, 4500, 102},
      {"AudioNSLIGear1", 157, 15000, 158},
      // No match: the nearest, and the last of those as near. Step 0 is never compared.
      {"AudioNSLIGear2", 20, 1800, 37},
      {"AudioNSLIGear3", 20, 1800, 38},
      {"AudioNSLIGear1", 200, 15000, 158},
      {"AudioNSLIGear2", 240, 15000, 230},
  };
  for (const auto& change : cases) {
    auto& rise = Add<GearRisePlayer>(change.name);
    // State and gear come from the player's own row, or it would not lead and nothing would be
    // written.
    engine = {.itrate = rise.state(), .gear = rise.row().gear, .bikespeed = change.speed_before};
    rise.GearChange();
    Frames(1);
    EXPECT_TRUE(rise.IsAudible()) << change.name;
    EXPECT_EQ(engine.rpm1, change.rpm) << change.name;
    EXPECT_EQ(engine.bikespeed, change.speed) << change.name;
  }
}

TEST_F(RevPlayer, AGearsPlayerLeadsInItsOwnGearAlone) {
  Add<GearRisePlayer>("AudioNSLIGear2");
  engine = {.itrate = GearRise(2), .rpm1 = 4321, .gear = 3};
  Frames(1);
  EXPECT_EQ(engine.rpm1, 4321);
}

TEST_F(RevPlayer, CoastingReadsTheRoadSpeedOfThePresentGear) {
  auto& fall = Add<GearFallPlayer>("AudioNFSRGear1");
  engine = {.itrate = SoundState::kGearCoast, .gear = 4, .bikespeed = 150};
  fall.GearChange();
  Frames(1);
  EXPECT_EQ(engine.rpm1, 8000);
  EXPECT_EQ(engine.bikespeed, 146);

  // Too fast for first gear: the coast goes to where first gear comes nearest.
  engine.gear = 1;
  // The frame before wrote 146 here, so the speed is set again ahead of the next search.
  engine.bikespeed = 200;
  fall.GearChange();
  Frames(1);
  EXPECT_EQ(engine.rpm1, 15000);
  EXPECT_EQ(engine.bikespeed, 159);

  // With gear 0 the rpm goes on falling while the road speed keeps its last value, 159.
  engine.gear = 0;
  Wait(2);
  EXPECT_LT(engine.rpm1, 15000);
  EXPECT_EQ(engine.bikespeed, 159);
}

}  // namespace
}  // namespace motorhum
