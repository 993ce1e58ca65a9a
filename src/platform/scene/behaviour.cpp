/*
 * Enlists a behaviour with its world for as long as it lives, and runs its routines in the world's
 * scheduler with its own address as their owner.
 */
#include "platform/scene/behaviour.h"

#include "platform/scene/world.h"

namespace motorhum {

Behaviour::Behaviour(Object& object, Phase phase) : Component(object), phase_(phase) {
  world().Enlist(*this);
}

Behaviour::~Behaviour() {
  StopAllRoutines();
  world().Delist(*this);
}

void Behaviour::StartRoutine(std::string_view name, Routine routine) {
  // While hidden, the routine is dropped without running, since OnHidden has already passed and
  // would not end it.
  if (visible()) world().routines().Start(this, name, std::move(routine));
}

void Behaviour::StopRoutine(std::string_view name) { world().routines().Stop(this, name); }

void Behaviour::StopAllRoutines() { world().routines().StopAll(this); }

bool Behaviour::IsRoutineRunning(std::string_view name) const {
  return world().routines().IsRunning(this, name);
}

void Behaviour::OnHidden() { StopAllRoutines(); }

}  // namespace motorhum
