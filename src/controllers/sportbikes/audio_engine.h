// The ZX10's controller: the sport bikes' machine with nothing added.
#pragma once

#include <utility>

#include "controllers/sportbikes/zx10_profile.h"
#include "core/singleton.h"

namespace motorhum {

class AudioEngine : public BikeMachine, public Singleton<AudioEngine> {
 public:
  AudioEngine(Object& object, RunState& run, ControllerLinks links)
      : BikeMachine(object, run, zx10::kProfile, std::move(links)) {}
};

}  // namespace motorhum
