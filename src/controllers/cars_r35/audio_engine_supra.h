// The Supra's controller: all that is its own is in its profile.
#pragma once

#include <utility>

#include "controllers/cars_r35/r35_line_machine.h"
#include "controllers/cars_r35/r35_line_profiles.h"
#include "core/singleton.h"

namespace motorhum {

class AudioEngineSupra : public SoftIdleMachine, public Singleton<AudioEngineSupra> {
 public:
  AudioEngineSupra(Object& object, RunState& run, ControllerLinks links)
      : SoftIdleMachine(object, run, r35_line::kSupra, std::move(links)) {}
};

}  // namespace motorhum
