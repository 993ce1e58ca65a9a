// What one sees of a backfire: a flame at the pipe and a flash of light. The crackle clips are what
// one hears.
#pragma once

#include <string_view>

#include "core/run_state.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/object.h"

namespace motorhum {

// It plays the particle system of its own object, if there is one.
class ExhaustPopEffect : public Behaviour {
 public:
  // `name` is its row in the catalogue. `locallight` is shown during each flash.
  ExhaustPopEffect(Object& object, std::string_view name, RunState& run,
                   Object* locallight = nullptr);

  // Each call is a pulse of its own, after the delay that the row's state block holds now. A
  // two-stroke's puff has neither delay nor flash.
  void ExhaustPop();
  // Ends the emission; what is in the air lives out its time.
  void ExhaustPopStop();

 private:
  Routine ExhaustPop2(float delay);
  Routine Switchofflocallight();
  void Burst();

  const float* delay_ = nullptr;
  Object* locallight_;
};

// The light that a car's pops throw on the ground. Its object carries the lamp, and begins hidden.
class LighExhaustPop : public Component {
 public:
  explicit LighExhaustPop(Object& object) : Component(object) { object.Hide(); }

  void LightOnExhaust() { object().Show(); }
  void LightOff2Exhaust() { object().Hide(); }
};

}  // namespace motorhum
