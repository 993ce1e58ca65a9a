// The menus of a vehicle's scene: the options fan with its panels, and paint.
#pragma once

namespace motorhum {

class VehicleScene;

// Adds the scene's UI controller and binds "back" to it. It comes before the engine's controller,
// which is to find the ticks of these buttons among its links.
//
// Left for the vehicle to bind: its exhaust choices, "turbo" and "supercharger", "normal" and
// "sport" of a drive mode, and the engine's side of the Mustang's bodies, "gt500" and "set-2".
void BuildFanMenus(VehicleScene& scene);

}  // namespace motorhum
