// The sound half of the split ZX10: the sport bikes' machine with no key, button or console. Its
// input half tells it when to start and stop, and it reads the throttle and the exhaust from there.
#pragma once

#include "controllers/sportbikes/bike_machine.h"

namespace motorhum {

class SoundEngineZX10 : public BikeMachine {
 public:
  // Of `links` it takes the pipes, the tick of the pops and the readouts of the gear box.
  SoundEngineZX10(Object& object, RunState& run, const ControllerLinks& links,
                  const EngineProbe& input_half);

  void StartupSound() { PlayKeyOnClip(); }
  void StartingfromMainController();
  void StartIdlingfromMainController();
  void ShuttingfromMainController() { StopEngine(); }

  void Update() override;

 private:
  void FollowExhaust();

  const EngineProbe& input_half_;
};

}  // namespace motorhum
