// The Aventador's controller: all that is its own is in its profile.
#pragma once

#include <utility>

#include "controllers/cars_r35/r35_line_machine.h"
#include "controllers/cars_r35/r35_line_profiles.h"
#include "core/singleton.h"

namespace motorhum {

class AudioEngineAventador : public SoftIdleMachine, public Singleton<AudioEngineAventador> {
 public:
  AudioEngineAventador(Object& object, RunState& run, ControllerLinks links)
      : SoftIdleMachine(object, run, r35_line::kAventador, std::move(links)) {}
};

}  // namespace motorhum
