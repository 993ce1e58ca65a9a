// Every scene of the app, by name.
#pragma once

#include "scenes/scene_context.h"

namespace motorhum {

// Tells the world of the scenes and of the build list. The builders keep a link to `context`.
void RegisterScenes(SceneContext& context);

}  // namespace motorhum
