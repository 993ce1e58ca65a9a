/*
 * Checks that coasting down starts from a table's first entry, that fades take the ticks expected
 * of their rows, and that a new start cancels a fade.
 */
#include "players/coastdown/coast_down_player.h"
#include "players/player_fixture.h"

namespace motorhum {
namespace {

using CoastDown = PlayerFixture;

TEST_F(CoastDown, JumpsToItsFirstEntryWhateverTheSpeedAtTheRelease) {
  auto& coast = Add<CoastDownPlayer>("AudioNBLIPC3000");
  auto& whine = Add<SuperchargerCoastDownPlayer>("AudioSuperChargerBlipC3000");
  // The second release finds both players already used and must give the same speeds as the first.
  for (int release = 0; release < 2; ++release) {
    engine = {.itrate = SoundState::kCoastDown3000, .rpm1 = 2100};
    coast.Play();
    whine.Play();
    Frames(1);
    EXPECT_EQ(engine.rpm1, 3000);
    Wait(0.8);
    EXPECT_EQ(engine.rpm1, 1200);
    EXPECT_TRUE(whine.IsAudible());
  }
}

TEST_F(CoastDown, FadesByTheRuleOfItsRow) {
  const struct {
    const char* name;
    int& flag;
    int first_fade;
    int later_fades;
  } cases[] = {
      {"AudioNBLIPC3000", engine.ifadeoutnfsr, 11, 11},
      {"AudioNBLIPC6000", engine.ifadeoutnfsr, 11, 1},
      {"AudioNBLIPC6000H2", engine.ifadeoutnfsr, 11, 11},
      {"AudioNBLIPC3000F488", engine.ifadeoutblipc, 19, 19},
  };
  for (const auto& fade : cases) {
    auto& coast = Add<CoastDownPlayer>(fade.name);
    EXPECT_EQ(Ticks(fade.flag, [&] { coast.Fadeout(); }), fade.first_fade) << fade.name;
    // A later fade of one tick means that the counter was left at its goal; a full count means
    // that it began again.
    EXPECT_EQ(Ticks(fade.flag, [&] { coast.Fadeout(); }), fade.later_fades) << fade.name;
  }
}

TEST_F(CoastDown, AStartEndsItsFadeOut) {
  auto& coast = Add<CoastDownPlayer>("AudioNBLIPC3000F488");
  engine.ifadeoutblipc = 1;
  // One tick of this row's nineteen leaves the fade unfinished, so Play has something to cancel.
  coast.Fadeout();
  coast.Play();
  EXPECT_EQ(engine.ifadeoutblipc, 0);
  EXPECT_EQ(coast.source().volume(), 1);
}

}  // namespace
}  // namespace motorhum
