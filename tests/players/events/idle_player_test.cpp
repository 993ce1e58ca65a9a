/*
 * Checks the idle player in its two jobs: holding the holder's speed at idle, and playing a loop
 * that fades out and in. Rows differ in what makes them hold the speed, which field gives their
 * volume and how their fades count, so the tests set such rows side by side. Fades out and in
 * share a counter, so the order of fades within a test matters.
 */
#include "players/events/idle_player.h"

#include <array>

#include "players/player_fixture.h"

namespace motorhum {
namespace {

using Idle = PlayerFixture;

TEST_F(Idle, HoldsTheIdleSpeedWhileTheEngineIdlesEvenIfItsClipIsStopped) {
  const struct {
    const char* name;
    SoundState state;
    RevMode mode;
    bool holds;
  } cases[] = {
      {"AudioIdling", SoundState::kRise, RevMode::kIdle, true},
      {"AudioIdling", SoundState::kIdle, RevMode::kLaunch, false},
      {"AudioIdlingZX10", SoundState::kIdle, RevMode::kRevving, true},
      {"AudioIdlingZX10", SoundState::kRise, RevMode::kIdle, false},
      {"AudioIdlingMustangSport", SoundState::kIdle, RevMode::kIdle, false},
  };
  for (const auto& hold : cases) {
    auto& idle = Add<IdlePlayer>(hold.name);
    engine = {.itrate = hold.state, .irpm = hold.mode, .rpm1 = 5000, .rpmidling = 1234};
    Frames(1);
    EXPECT_EQ(engine.rpm1, hold.holds ? 1234 : 5000) << hold.name;
    // Hiding the player keeps it out of the later cases. Otherwise the AudioIdling of the first
    // two would answer to RevMode::kIdle in the fourth and set 1234 where 5000 is expected.
    idle.object().Hide();
  }
}

TEST_F(Idle, StartsAtTheVolumeOfItsOwnFieldAndEndsItsFadeOut) {
  auto& stock = Add<IdlePlayer>("AudioIdlingR35");
  auto& titanium = Add<IdlePlayer>("AudioIdlingR35Tit");
  // Only the titanium row's volume field is raised, so a stock player that read the wrong field
  // would be heard.
  engine.idlingvolStockTit = engine.ifadeoutidling = 1;
  stock.Play();
  titanium.Play();
  Wait(6);
  EXPECT_FALSE(stock.IsAudible());
  EXPECT_TRUE(titanium.IsAudible());
  EXPECT_EQ(engine.ifadeoutidling, 0);
}

TEST_F(Idle, TheSportLayerTakesTheMustangsVolumeAndLeavesTheFadeAlone) {
  EngineState& mustang = run.Engine("AudioEngineMustang");
  mustang.idlingvolsport = mustang.ifadeoutidling = 1;
  auto& sport = Add<IdlePlayer>("AudioIdlingMustangSport");
  sport.Play();
  EXPECT_TRUE(sport.IsAudible());
  EXPECT_EQ(mustang.ifadeoutidling, 1);
}

TEST_F(Idle, FadesOutAndInByTheRuleOfItsRow) {
  const std::pair<const char*, std::array<int, 4>> cases[] = {
      {"AudioIdling", {11, 11, 11, 11}},
      {"AudioIdlingHellcat", {11, 1, 11, 11}},
      {"AudioIdlingAventador", {1, 12, 1, 12}},
      {"AudioIdlingF488", {1, 21, 1, 21}},
  };
  for (const auto& [name, expected] : cases) {
    auto& idle = Add<IdlePlayer>(name);
    const auto out = [&] { return Ticks(engine.ifadeoutidling, [&] { idle.Fadeout(); }); };
    const auto in = [&] { return Ticks(engine.ifadeinidling, [&] { idle.Fadein(); }); };
    // A braced list evaluates its elements from left to right, which is needed here because each
    // fade starts from the counter that the one before left.
    EXPECT_EQ((std::array{out(), in(), out(), in()}), expected) << name;
  }
}

// However many fades of one way start on a counter that is already past their goal, the next fade
// the other way takes no longer than after one: a rise started again and again leaves no silence.
TEST_F(Idle, AFadePastItsGoalLeavesTheCounterWhereTheFirstLeftIt) {
  auto& idle = Add<IdlePlayer>("AudioIdling");
  const auto out = [&] { return Ticks(engine.ifadeoutidling, [&] { idle.Fadeout(); }); };
  const auto in = [&] { return Ticks(engine.ifadeinidling, [&] { idle.Fadein(); }); };
  EXPECT_EQ(out(), 11);
  // If each repeat moved the counter on, the fade-in that follows would have up to twenty more
  // steps to make up and would not end at 11.
  for (int again = 0; again < 20; ++again) EXPECT_EQ(out(), 1);
  EXPECT_EQ(in(), 11);
  for (int again = 0; again < 20; ++again) EXPECT_EQ(in(), 1);
  EXPECT_EQ(out(), 12);  // from a step past full volume, as after one fade-in at its goal
}

TEST_F(Idle, TheF488sLoopRunsOnThroughAFadeOutAndAStartKeepsItsVolume) {
  auto& idle = Add<IdlePlayer>("AudioIdlingF488");
  idle.Play();
  EXPECT_TRUE(idle.IsAudible());
  idle.Fadeout();
  EXPECT_FALSE(idle.IsAudible());
  EXPECT_TRUE(idle.source().is_playing());

  idle.ZeroCounter();
  EXPECT_EQ(Ticks(engine.ifadeinidling, [&] { idle.Fadein(); }), 20);
  idle.IdlingForceVol0();
  engine.idlingvolStock = 1;
  // A start that took its volume from idlingvolStock would be heard here.
  idle.Play();
  EXPECT_FALSE(idle.IsAudible());
}

}  // namespace
}  // namespace motorhum
