/*
 * Pairs the name of each small engine with a function that adds its controller to the scene. The
 * bikes share one template, which ties three silencer buttons to SmallBike's methods, while the
 * Alto gets a controller and no buttons.
 */
#include "controllers/smallbikes/audio_engine_alto.h"
#include "controllers/smallbikes/audio_engine_ninja250.h"
#include "controllers/smallbikes/two_strokes.h"
#include "scenes/vehicle/vehicle_scene.h"
#include "scenes/vehicle/wiring.h"

namespace motorhum {
namespace {

template <typename Controller>
void WireSmallBike(VehicleScene& scene) {
  SmallBike& engine = scene.AddController<Controller>();
  // On throws for a missing button, so set-0 to set-2 must be on the canvas by now.
  scene.On("set-0").Bind(engine, &SmallBike::ExhaustStock);
  scene.On("set-1").Bind(engine, &SmallBike::ExhaustYoshi1);
  scene.On("set-2").Bind(engine, &SmallBike::ExhaustBMSRevo);
}

void WireAlto(VehicleScene& scene) { scene.AddController<AudioEngineAlto>(); }

constexpr Wiring kWirings[] = {
    {"Ninja250", WireSmallBike<AudioEngineNinja250>},
    {"Jawa", WireSmallBike<AudioEngineJawa2s>},
    {"Vespa", WireSmallBike<AudioEngineVespa2s>},
    {"Alto", WireAlto},
};

}  // namespace

std::span<const Wiring> SmallEngineWirings() { return kWirings; }

}  // namespace motorhum
