/*
 * Checks when an exhaust pop shows its flash and flame, and that each built-in pop row can be made
 * into an effect.
 */
#include "players/events/exhaust_pop.h"

#include <vector>

#include "platform/graphics/particle_system.h"
#include "players/player_fixture.h"

namespace motorhum {
namespace {

class Pop : public PlayerFixture {
 protected:
  Pop() { flash.Hide(); }

  Object& pipe = world.AddObject("pipe");
  Object& flash = pipe.AddChild("flash");
  ParticleSystem& flame = pipe.Add<ParticleSystem>(ParticleEffect::Flame());
};

TEST_F(Pop, EachPulseKeepsTheDelayThatItWasFiredWith) {
  auto& pop = pipe.Add<ExhaustPopEffect>("ExhaustPopZX25R", run, &flash);
  for (const float delay : {0.7F, 0.5F}) {
    run.Engine("AudioEngine").dtpop = delay;
    pop.ExhaustPop();
  }
  std::vector<int> switched;
  for (int frame = 1; frame <= 60; ++frame) {
    const bool lit = flash.shown();
    Frames(1);
    if (flash.shown() != lit) switched.push_back(frame);
    if (frame <= 30) {
      EXPECT_EQ(flame.playing(), frame == 30);
    }
  }
  // The 0.5 s pulse, though fired second, lights the flash at frame 30 and the 0.7 s pulse at
  // frame 42, each for five frames. With one shared delay, both would light it together.
  EXPECT_EQ(switched, (std::vector{30, 35, 42, 47}));
}

TEST_F(Pop, ATwoStrokePuffsAtOnceAndWithoutAFlash) {
  auto& puff = pipe.Add<ExhaustPopEffect>("ExhaustPop1Jawa2s", run, &flash);
  puff.ExhaustPop();
  EXPECT_TRUE(flame.playing());
  EXPECT_FALSE(flash.shown());
  puff.ExhaustPopStop();
  EXPECT_FALSE(flame.playing());
}

TEST_F(Pop, EveryRowNamesADelayThatExists) {
  for (const PopRow& row : Catalogue::BuiltIn().pops()) {
    // No flash is passed, so each row must also accept an effect without one.
    EXPECT_NO_THROW(pipe.Add<ExhaustPopEffect>(row.name, run)) << row.name;
  }
}

}  // namespace
}  // namespace motorhum
