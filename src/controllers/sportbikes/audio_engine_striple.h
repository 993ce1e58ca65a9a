// The Speed Triple's controller: a lower limit, a starter for each exhaust, and two pipes that pop.
#pragma once

#include "controllers/sportbikes/bike_machine.h"
#include "core/singleton.h"

namespace motorhum {

class AudioEngineSTriple : public BikeMachine, public Singleton<AudioEngineSTriple> {
 public:
  AudioEngineSTriple(Object& object, RunState& run, ControllerLinks links);

  void ExhaustAkra1Carbon() override;
  void Start() override { ExhaustAkra1(); }

 private:
  void ReleaseBlip() override;
  void DrawSweep(int rpm) override;
};

}  // namespace motorhum
