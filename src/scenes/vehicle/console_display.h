// The live display on a vehicle's own console: a tachometer on the canvas, laid over the place
// where the console camera sees the model's screen.
#pragma once

namespace motorhum {

class VehicleScene;

void BuildConsoleDisplay(VehicleScene& scene);

}  // namespace motorhum
