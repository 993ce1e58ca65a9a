// The scenes that are in no menu and open only by name.
#pragma once

#include "scenes/scene_context.h"

namespace motorhum {

void BuildDrag(SceneContext& context);
void BuildZx10Split(SceneContext& context);
void BuildHuracanPartial(SceneContext& context);
void BuildModelMotion(SceneContext& context);

}  // namespace motorhum
