// Flame or smoke that leaves an object along its +z.
#pragma once

#include <array>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/random.h"
#include "platform/graphics/shot.h"
#include "platform/scene/behaviour.h"

namespace motorhum {

struct ParticleEffect {
  // A backfire: a tongue some 0.6 m long that is over in a sixth of a second.
  static ParticleEffect Flame();
  // A two-stroke's puff of blue smoke.
  static ParticleEffect Smoke();

  float duration = 0;  // seconds of emission for one play
  float rate = 0;      // particles a second
  float lifetime = 0;
  float speed = 0;
  float spread = 0;    // sideways speed, as a share of the speed
  float drag = 0;      // a second
  float buoyancy = 0;  // upward acceleration
  float streak = 0;    // seconds of its path that a particle is drawn out over
  float first_radius = 0;
  float last_radius = 0;
  std::array<Vec4, 5> colors{};  // over a lifetime, as Sprite::color
  Vec4 halo{0};                  // that each particle adds to the air around the whole
};

class ParticleSystem : public Behaviour {
 public:
  ParticleSystem(Object& object, const ParticleEffect& effect);

  // Both act on the systems of descendants too. A second play starts the emission afresh; after a
  // stop the particles in the air live out their time.
  void Play();
  void Stop();
  bool playing() const { return emission_left_ > 0 || !particles_.empty(); }

  void Update() override;
  void AppendSprites(std::vector<Sprite>& sprites) const;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age;
    float lifetime;
    float seed;
  };

  void OnHidden() override;
  void Emit(float seconds);
  void Advance(Particle& particle, float seconds) const;

  ParticleEffect effect_;
  Random random_;  // its own, so that a change of looks cannot change what the logic draws
  float emission_left_ = 0;
  float particles_owed_ = 0;
  std::vector<Particle> particles_;
};

}  // namespace motorhum
