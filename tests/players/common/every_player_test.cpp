/*
 * Runs the checks that apply across the player families over the built-in catalogue. ForEach
 * resets the holder's block, makes each row with the class that plays its family, hands the player
 * to the check if it has the wanted base, and destroys it before the next. A log capture lives
 * through each test, so a captured line of a level other than debug fails the test, whichever
 * player wrote it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/base/log.h"
#include "players/blip/blip_clock.h"
#include "players/blip/target_blip_player.h"
#include "players/coastdown/coast_down_player.h"
#include "players/events/event_player.h"
#include "players/events/idle_player.h"
#include "players/events/limiter_player.h"
#include "players/player_fixture.h"
#include "players/rev/gear_player.h"

namespace motorhum {
namespace {

class EveryPlayer : public PlayerFixture {
 protected:
  EveryPlayer() { log::SetVerbose(true); }
  ~EveryPlayer() override { log::SetVerbose(false); }

  // Runs `check` on each player of the catalogue in turn, alone in the world.
  template <typename Base, typename Check>
  void ForEach(Check check) {
    for (const PlayerRow& row : Catalogue::BuiltIn().players()) {
      SCOPED_TRACE(row.name);
      engine = {};
      SamplePlayer* player =
          AddAsOneOf<RisePlayer, FallPlayer, Fall7500Player, TopFallPlayer, GearRisePlayer,
                     GearFallPlayer, IdlePlayer, LimiterPlayer, BlipClock, TargetBlipPlayer,
                     CoastDownPlayer, SuperchargerCoastDownPlayer, EventPlayer, TurboPlayer>(row);
      // ASSERT_NE returns from ForEach, so the first row whose family no class plays ends the walk
      // over the rest.
      ASSERT_NE(player, nullptr);
      if (auto* member = dynamic_cast<Base*>(player)) check(*member);
      player->object().Destroy();
      Frames(1);
    }
  }

  // The fold asks the types from left to right, and null comes back if none plays the family. If
  // two did, both players would be added to the world and the last one returned, so the families
  // of the listed types must not overlap.
  template <typename... Players>
  SamplePlayer* AddAsOneOf(const PlayerRow& row) {
    SamplePlayer* player = nullptr;
    ((player = Players::Plays(row.family) ? &Add<Players>(row.name) : player), ...);
    return player;
  }

  // The log is verbose, so that a line which cannot be formatted fails the test too.
  std::vector<std::string> lines;
  // Declared after `lines`, so it is built later and destroyed earlier than the vector that it
  // writes to.
  log::Capture capture{[this](log::Level level, std::string_view line) {
    EXPECT_EQ(level, log::Level::kDebug) << line;
    lines.emplace_back(line);
  }};
};

TEST_F(EveryPlayer, StartsFromIdleAndIsSilencedByTheShutDown) {
  ForEach<SamplePlayer>([&](SamplePlayer& player) {
    engine.rpm1 = player.row().set->idle_rpm - 1;
    player.Play();
    Frames(1);
    // The source also counts as playing while its clip waits for its delay, so delayed layers pass
    // here.
    EXPECT_TRUE(player.source().is_playing());
    player.Silence();
    EXPECT_FALSE(player.source().is_playing());
  });
}

TEST_F(EveryPlayer, DrivesItsHolderThroughItsTableInItsOwnStateAlone) {
  ForEach<TrackingPlayer>([&](TrackingPlayer& player) {
    const PlayerRow& row = player.row();
    const int at_home = run.Engine(row.home).rpm1;
    engine.gear = std::max(row.gear, 1);
    engine.rpm1 = 3333;
    player.Play();
    Frames(1);
    EXPECT_EQ(engine.rpm1, 3333);

    engine.itrate = player.state();
    EXPECT_FALSE(player.RanOut());
    // The cap ends the loop for a player that never runs out, and the check after it then fails.
    for (int frame = 0; frame < 1200 && !player.RanOut(); ++frame) {
      // Read before the frame, because the player uses the position from before the clock moves
      // on.
      const int expected = row.RpmAt(player.source().position());
      Frames(1);
      ASSERT_EQ(engine.rpm1, expected);
    }
    Frames(1);
    EXPECT_TRUE(player.RanOut());
    EXPECT_EQ(engine.rpm1, row.rpm.back());
    EXPECT_EQ(run.Engine(row.home).rpm1, at_home);
  });
}

TEST_F(EveryPlayer, FadesToTheEndAndTakesTheLocationAndTheLowPass) {
  run.settings.lowpasscutoffreq = 800;
  ForEach<SamplePlayer>([&](SamplePlayer& player) {
    const PlayerRow& row = player.row();
    player.ReverbGarage();
    EXPECT_EQ(player.source().reverb_mix() > 1, row.reverb != ReverbRule::kNone);
    player.ReverbRoad();
    EXPECT_EQ(player.source().reverb_mix(), 0);
    Frames(1);
    EXPECT_EQ(player.source().low_pass_cutoff() == 800, row.low_pass);

    if (!row.fade) return;
    // The cast to a reference throws if a row with a fade was made as a class that cannot fade.
    auto& fading = dynamic_cast<FadingPlayer&>(player);
    fading.Play();
    for (int tick = 0; tick < 20; ++tick) fading.Fadeout();
    EXPECT_FALSE(fading.IsAudible());
    fading.Fadein();
  });
}

TEST_F(EveryPlayer, LogsTheLinesOfItsRow) {
  engine.rpm1 = 2000;
  Add<RisePlayer>("AudioNSLI").Play();
  Add<RisePlayer>("AudioNSLIAkra1").Play();
  Add<TargetBlipPlayer>("AudioNBLP6000H2").Play();
  EXPECT_THAT(lines, testing::ElementsAre("IRPMPOS=", "19", "InsideBlipC 6000 0 RPM=2000"));
}

TEST_F(EveryPlayer, IsRefusedAsAMemberOfAnotherFamily) {
  EXPECT_THROW(Add<RisePlayer>("AudioNFSR"), CatalogueError);
}

}  // namespace
}  // namespace motorhum
