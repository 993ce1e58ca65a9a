// The R35's controller: its line's machine with nothing added.
#pragma once

#include <utility>

#include "controllers/cars_r35/r35_line_machine.h"
#include "controllers/cars_r35/r35_line_profiles.h"
#include "core/singleton.h"

namespace motorhum {

class AudioEngineR35 : public R35LineMachine, public Singleton<AudioEngineR35> {
 public:
  AudioEngineR35(Object& object, RunState& run, ControllerLinks links)
      : R35LineMachine(object, run, r35_line::kR35, std::move(links)) {}
};

}  // namespace motorhum
