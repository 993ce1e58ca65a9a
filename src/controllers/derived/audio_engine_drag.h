// The drag bike's controller: the ZX10's machine on recordings of its own. Its gear and its road
// speed are what `BikeController` rides by.
#pragma once

#include "controllers/sportbikes/bike_machine.h"

namespace motorhum {

class AudioEngineDrag : public BikeMachine {
 public:
  AudioEngineDrag(Object& object, RunState& run, ControllerLinks links);

  void Start() override;
  void Update() override;
};

}  // namespace motorhum
