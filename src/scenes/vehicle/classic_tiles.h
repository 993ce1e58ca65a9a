// The buttons of a Classic scene's menus: a column of entries under the options button, each with
// its drop-down beside it.
#pragma once

#include "presentation/menu_items.h"
#include "scenes/vehicle/classic_casts.h"

namespace motorhum {

class VehicleScene;

struct ClassicTiles {
  MenuItems items;  // all hidden
  Object& extras;   // what belongs under the options button, though no menu lists it
  Object& paint_panel;
};

// Enters the ticks in the scene's links, and binds no menu.
ClassicTiles LayOutClassicTiles(VehicleScene& scene, const ClassicCast& cast);

}  // namespace motorhum
