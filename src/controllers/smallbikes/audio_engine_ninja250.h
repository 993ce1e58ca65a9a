// The Ninja250's controller: the one small bike whose exhaust buttons click and warn.
#pragma once

#include <utility>

#include "controllers/smallbikes/small_bike_profiles.h"
#include "core/audio_controller.h"
#include "core/singleton.h"

namespace motorhum {

class AudioEngineNinja250 : public SmallBike, public Singleton<AudioEngineNinja250> {
 public:
  AudioEngineNinja250(Object& object, RunState& run, ControllerLinks links)
      : SmallBike(object, run, small_bikes::kNinja250, std::move(links)) {}

  void ExhaustStock() override { ChooseOrWarn(kStock); }
  void ExhaustYoshi1() override { ChooseOrWarn(kYoshi1); }

 private:
  void ChooseOrWarn(Exhaust choice) {
    PlayClick(run_, Click::kOptionSelected);
    if (!ChooseExhaust(choice)) ShowWarning();
  }
};

}  // namespace motorhum
