// The ZX-25R's controller: a small four that revs a thousand higher than the others.
#pragma once

#include "controllers/sportbikes/bike_machine.h"
#include "core/singleton.h"

namespace motorhum {

class AudioEngineZX25 : public BikeMachine, public Singleton<AudioEngineZX25> {
 public:
  AudioEngineZX25(Object& object, RunState& run, ControllerLinks links);

  void Start() override { ExhaustStock(); }

 private:
  void StartBlip() override;
};

}  // namespace motorhum
