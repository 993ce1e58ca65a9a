// A component with logic: the world calls it while it is visible, and it can run routines.
#pragma once

#include <string_view>

#include "platform/routine/routine.h"
#include "platform/scene/component.h"

namespace motorhum {

// The order of the per-frame steps. Within a phase it is the order of creation.
enum class Phase { kPlayers, kControllers, kOthers };

class Behaviour : public Component {
 public:
  explicit Behaviour(Object& object, Phase phase = Phase::kOthers);
  ~Behaviour() override;

  // Once, before the first step, when the whole scene has been built.
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnContact(std::string_view /*other_object*/) {}

  // Runs `routine` up to its first wait. A second start under one name is a second instance.
  // `name` is not copied: pass a literal.
  void StartRoutine(std::string_view name, Routine routine);
  // Ends every instance of that name.
  void StopRoutine(std::string_view name);
  void StopAllRoutines();
  bool IsRoutineRunning(std::string_view name) const;

 protected:
  // Ends the routines; an override must call it.
  void OnHidden() override;

 private:
  friend class World;

  Phase phase_;
  bool started_ = false;
};

}  // namespace motorhum
