// What the device's services put over every scene: the rate prompt and the stand-in adverts.
#pragma once

#include "scenes/scene_context.h"

namespace motorhum {

// Once a run: the overlays survive scene changes.
void BuildOverlays(SceneContext& context);

}  // namespace motorhum
