// What a scene's builder has to work with. All of it outlives every scene.
#pragma once

#include "core/run_state.h"
#include "platform/scene/world.h"
#include "shell/app_settings.h"

namespace motorhum {

struct SceneContext {
  World& world;
  RunState& run;
  const AppSettings& settings;
};

}  // namespace motorhum
