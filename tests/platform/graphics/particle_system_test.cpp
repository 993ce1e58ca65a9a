/*
 * Steps a world and counts a child's sprites to check that playing and stopping the parent system
 * reaches the child.
 */
#include "platform/graphics/particle_system.h"

#include <gtest/gtest.h>

#include "platform/scene/world.h"

namespace motorhum {
namespace {

TEST(ParticleSystem, PlaysItsChildrenAndLetsParticlesLiveOutAStop) {
  World world;
  Object& pipe = world.AddObject("pipe");
  auto& parent = pipe.Add<ParticleSystem>(ParticleEffect::Smoke());
  auto& child = pipe.AddChild("child").Add<ParticleSystem>(ParticleEffect::Smoke());
  const auto particles_after = [&](int frames) {
    while (frames-- > 0) world.Step();
    std::vector<Sprite> sprites;
    child.AppendSprites(sprites);
    return sprites.size();
  };

  parent.Play();
  const std::size_t emitted = particles_after(4);
  EXPECT_GT(emitted, 0);
  parent.Stop();
  // The count of frame 4 still holds ten frames after the stop: nothing new was emitted, and no
  // particle has died yet.
  EXPECT_EQ(particles_after(10), emitted);
  EXPECT_EQ(particles_after(2 * kFramesPerSecond), 0);
}

}  // namespace
}  // namespace motorhum
