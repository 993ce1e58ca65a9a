// The menus of a Classic scene: the older drop-downs, notes and back button, in place of the fan.
#pragma once

#include "scenes/vehicle/classic_casts.h"

namespace motorhum {

class VehicleScene;

// Like the fan, it comes before the engine's controller and leaves the same buttons for the vehicle
// to bind, and "exhaust-mode" too where the controller has a drop-down of its own.
void BuildClassicMenus(VehicleScene& scene, const ClassicCast& cast);

}  // namespace motorhum
