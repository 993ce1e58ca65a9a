/*
 * Moves short-lived particles and turns them into sprites for the renderer. Play merely fills a
 * budget of emission time, which Update spends frame by frame: it moves the particles that exist,
 * emits new ones, then erases those that have reached their lifetime. Emit shares Advance with
 * Update, so a newborn obeys the same motion as the rest. AppendSprites reads the outcome and
 * changes nothing.
 */
#include "platform/graphics/particle_system.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/scene/world.h"

namespace motorhum {
namespace {

constexpr float kHaloRadii = 7;

// The five colours stand at even steps: a share of 0.6 gives place 2.4, so 60% of colour 2 and 40%
// of colour 3. Capping `before` at 3 keeps `before + 1` in the array when the share is 1. The
// share must not be negative.
Vec4 ColorAt(const std::array<Vec4, 5>& colors, float share) {
  const float place = share * static_cast<float>(colors.size() - 1);
  const std::size_t before = std::min(static_cast<std::size_t>(place), colors.size() - 2);
  return glm::mix(colors[before], colors[before + 1], place - static_cast<float>(before));
}

}  // namespace

ParticleEffect ParticleEffect::Flame() {
  return {.duration = 0.09F,
          .rate = 520,
          .lifetime = 0.11F,
          .speed = 8,
          .spread = 0.09F,
          .drag = 7,
          .buoyancy = 7,
          .streak = 0.009F,
          .first_radius = 0.035F,
          .last_radius = 0.14F,
          .colors = {{{0.12F, 0.25F, 0.9F, 0},
                      {0.5F, 0.34F, 0.24F, 0.15F},
                      {0.7F, 0.29F, 0.09F, 0.4F},
                      {0.5F, 0.11F, 0.02F, 0.3F},
                      {0, 0, 0, 0}}},
          .halo = {0.012F, 0.0042F, 0.0014F, 0}};
}

ParticleEffect ParticleEffect::Smoke() {
  constexpr Vec4 kBlue{0.62F, 0.67F, 0.76F, 1};
  // Scaling all four components together keeps the colours premultiplied while the alpha falls
  // from 0.4 to 0.
  return {.duration = 0.25F,
          .rate = 60,
          .lifetime = 1.5F,
          .speed = 1.7F,
          .spread = 0.18F,
          .drag = 2.2F,
          .buoyancy = 0.35F,
          .first_radius = 0.035F,
          .last_radius = 0.36F,
          .colors = {kBlue * 0.4F, kBlue * 0.2F, kBlue * 0.1F, kBlue * 0.04F, Vec4{0}}};
}

ParticleSystem::ParticleSystem(Object& object, const ParticleEffect& effect)
    : Behaviour(object),
      effect_(effect),
      random_(glm::floatBitsToUint(transform().WorldPosition().x)) {}

void ParticleSystem::Play() {
  object().ForEach<ParticleSystem>([](ParticleSystem& system) {
    // The budget is set, not added to, so repeated plays never stack up. A hidden system is passed
    // over and keeps its budget as it is.
    if (system.visible()) system.emission_left_ = system.effect_.duration;
  });
}

void ParticleSystem::Stop() {
  object().ForEach<ParticleSystem>([](ParticleSystem& system) { system.emission_left_ = 0; });
}

void ParticleSystem::OnHidden() {
  Behaviour::OnHidden();
  // Unlike Stop, this drops the particles in the air too, so playing() is false at once.
  emission_left_ = 0;
  particles_.clear();
}

void ParticleSystem::Update() {
  const float seconds = world().time().delta;
  // This has to come before Emit, whose newborns have already had their own part of the frame.
  for (Particle& particle : particles_) Advance(particle, seconds);
  // With 0.01 s left in a frame of 0.016 s, it emits for 0.01 s and the budget ends at exactly 0.
  if (emission_left_ > 0) Emit(std::min(seconds, emission_left_));
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Emit(float seconds) {
  emission_left_ -= seconds;
  const Vec3 mouth = transform().WorldPosition();
  const Quat aim = transform().WorldRotation();
  // The fraction carries over between calls. Smoke at 60 a second owes 0.6 after 0.01 s and 1.2
  // after 0.02 s, so one is born and 0.2 stays owed.
  for (particles_owed_ += effect_.rate * seconds; particles_owed_ >= 1; --particles_owed_) {
    const Vec3 heading{random_.Range(-effect_.spread, effect_.spread),
                       random_.Range(-effect_.spread, effect_.spread), random_.Range(0.55F, 1.F)};
    Particle particle{.position = mouth,
                      .velocity = aim * heading * effect_.speed,
                      .age = 0,
                      .lifetime = effect_.lifetime * random_.Range(0.7F, 1.F),
                      .seed = random_.Range(0.F, 1.F)};
    // Born at any moment of the frame, or a fast jet would be a string of beads.
    Advance(particle, random_.Range(0.F, seconds));
    particles_.push_back(particle);
  }
}

void ParticleSystem::Advance(Particle& particle, float seconds) const {
  particle.age += seconds;
  // The exponential makes drag independent of the frame rate: two half steps slow a particle as
  // much as one whole step, and no step can reverse it.
  particle.velocity *= std::exp(-effect_.drag * seconds);
  particle.velocity.y += effect_.buoyancy * seconds;
  particle.position += particle.velocity * seconds;
}

void ParticleSystem::AppendSprites(std::vector<Sprite>& sprites) const {
  Vec3 sum{0};
  for (const Particle& particle : particles_) {
    const float share = particle.age / particle.lifetime;
    // The age caps the stretch, so a newborn is not drawn out over a path it has not flown.
    sprites.push_back({.position = particle.position,
                       .stretch = particle.velocity * std::min(effect_.streak, particle.age),
                       .radius = glm::mix(effect_.first_radius, effect_.last_radius, share),
                       .color = ColorAt(effect_.colors, share),
                       .raggedness = glm::mix(0.35F, 1.F, share),
                       .seed = particle.seed});
    sum += particle.position;
  }
  // Leaving here on no particles also avoids a division by 0 below.
  if (particles_.empty() || effect_.halo == Vec4{0}) return;
  const auto count = static_cast<float>(particles_.size());
  // One wide sprite at the mean position stands for the glow of them all, and brightens with their
  // number.
  sprites.push_back({.position = sum / count,
                     .radius = effect_.last_radius * kHaloRadii,
                     .color = effect_.halo * count});
}

}  // namespace motorhum
