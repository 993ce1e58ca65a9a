// Gathers what is visible in a world into one shot.
#pragma once

#include <optional>

#include "platform/graphics/shot.h"

namespace motorhum {

class World;

// None while no camera is visible.
std::optional<Shot> ComposeShot(const World& world);

}  // namespace motorhum
