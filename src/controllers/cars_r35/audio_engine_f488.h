// The F488's controller. Its stock idle loop is never stopped by a rev: it runs on in silence and
// is faded back in.
#pragma once

#include "controllers/cars_r35/r35_line_machine.h"
#include "core/singleton.h"

namespace motorhum {

class AudioEngineF488 : public SoftIdleMachine, public Singleton<AudioEngineF488> {
 public:
  AudioEngineF488(Object& object, RunState& run, ControllerLinks links);

 private:
  void StartBlip() override;
  void FadeOutIdle() override;
  void FadeInIdle() override;
};

}  // namespace motorhum
