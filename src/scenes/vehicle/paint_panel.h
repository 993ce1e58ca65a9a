// The paint panel in the left column, with a page for each way of painting that the vehicle has.
#pragma once

namespace motorhum {

class Object;
class VehicleScene;

// Adds the painters too, and returns the panel, hidden. The colour picker needs the scene's UI
// controller; a vehicle with neither picker nor paint slots gets its simple painter.
Object& BuildPaintPanel(VehicleScene& scene);

}  // namespace motorhum
