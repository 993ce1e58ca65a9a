// What one sees of a car's sport mode: flames at the pipes and a flash on the ground. Its routines
// are its own, so that a shut-down cannot leave the flash on.
#pragma once

#include "controllers/common/pops.h"
#include "platform/scene/behaviour.h"

namespace motorhum {

// The pop effects that a single backfire sets off.
enum class Flames { kNone, kOneOfEachPair, kAll };

struct BackfireProfile {
  Flames flames;
  bool at_limiter = false;  // volleys, for as long as the limiter holds
  int volley_size = 4;
  bool logs_state = false;
};

class Backfires : public Behaviour {
 public:
  Backfires(Object& object, BackfireProfile profile, Pops& pops, const EngineState& engine,
            LighExhaustPop* light)
      : Behaviour(object), profile_(profile), pops_(pops), engine_(engine), light_(light) {}

  void Explode();

 private:
  void Fire(int effect);
  // Whether a whole number drawn below `bound` comes out above 3.
  bool DrawsHigh(int bound);
  Routine ExhaustRapidBackfires();
  Routine LightOffExhaust();

  BackfireProfile profile_;
  Pops& pops_;
  const EngineState& engine_;
  LighExhaustPop* light_;
};

}  // namespace motorhum
