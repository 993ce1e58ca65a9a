/*
 * Fires the particle burst of a pop, at once or after a delay. A delayed pop runs as a routine
 * that waits, bursts and shows the light, then starts a second routine to hide it.
 */
#include "players/events/exhaust_pop.h"

#include "platform/graphics/particle_system.h"
#include "players/catalogue/catalogue.h"

namespace motorhum {
namespace {

constexpr Seconds kFlash{0.08};

}  // namespace

ExhaustPopEffect::ExhaustPopEffect(Object& object, std::string_view name, RunState& run,
                                   Object* locallight)
    : Behaviour(object), locallight_(locallight) {
  const PopRow& row = Catalogue::BuiltIn().Pop(name);
  // Points into the run's state block, which must outlive this effect. It stays null for a row
  // without a delay, and that sends ExhaustPop straight to Burst.
  if (row.delay_field) delay_ = &(run.Engine(row.home).*row.delay_field);
}

void ExhaustPopEffect::ExhaustPop() {
  if (delay_) {
    StartRoutine("ExhaustPop2", ExhaustPop2(*delay_));
  } else {
    Burst();
  }
}

void ExhaustPopEffect::ExhaustPopStop() {
  if (auto* particles = object().Get<ParticleSystem>()) particles->Stop();
}

Routine ExhaustPopEffect::ExhaustPop2(float delay) {
  co_await Seconds{delay};
  Burst();
  SetShown(locallight_, true);
  StartRoutine("Switchofflocallight", Switchofflocallight());
}

Routine ExhaustPopEffect::Switchofflocallight() {
  co_await kFlash;
  SetShown(locallight_, false);
}

void ExhaustPopEffect::Burst() {
  if (auto* particles = object().Get<ParticleSystem>()) particles->Play();
}

}  // namespace motorhum
