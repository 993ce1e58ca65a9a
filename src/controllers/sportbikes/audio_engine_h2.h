// The H2's controller: the sport bikes' machine with a supercharger that chirps at a release.
#pragma once

#include <array>

#include "controllers/sportbikes/bike_machine.h"
#include "core/singleton.h"

namespace motorhum {

class AudioEngineH2 : public BikeMachine, public Singleton<AudioEngineH2> {
 public:
  AudioEngineH2(Object& object, RunState& run, ControllerLinks links);

  void SuperChargerEnable();

 private:
  void ReleaseBlip() override;
  void StopEngine() override;

  std::array<SamplePlayer*, 3> chirps_;  // by rising speed
  bool supercharger_on_ = false;
};

}  // namespace motorhum
