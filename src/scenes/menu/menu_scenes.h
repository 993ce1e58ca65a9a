// The scenes that have no engine.
#pragma once

#include <functional>
#include <vector>

#include "scenes/scene_context.h"

namespace motorhum {

void BuildLoading(SceneContext& context);

void BuildMainMenu(SceneContext& context);
std::vector<std::function<void(SceneContext&)>> MainMenuPreloads();

void BuildClassicMenu(SceneContext& context);
void BuildHowToPlay(SceneContext& context);

}  // namespace motorhum
