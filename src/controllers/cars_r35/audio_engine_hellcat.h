// The Hellcat's controller: a supercharger that can be switched on whines over blips and their
// release, whichever exhaust is fitted.
#pragma once

#include <vector>

#include "controllers/cars_r35/r35_line_machine.h"
#include "core/singleton.h"

namespace motorhum {

class AudioEngineHellcat : public SoftIdleMachine, public Singleton<AudioEngineHellcat> {
 public:
  AudioEngineHellcat(Object& object, RunState& run, ControllerLinks links);

  void SuperChargerEnable();

 private:
  void StartBlip() override;
  void ReleaseBlip() override;
  void FadeOutIdle() override;

  std::vector<SamplePlayer*> blip_layers_;
  std::vector<SamplePlayer*> coast_downs_;
  bool supercharger_on_ = false;
};

}  // namespace motorhum
