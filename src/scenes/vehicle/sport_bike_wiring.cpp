#include "controllers/sportbikes/audio_engine.h"
#include "scenes/vehicle/vehicle_scene.h"
#include "scenes/vehicle/wiring.h"

namespace motorhum {
namespace {

template <typename Controller>
void WireSportBike(VehicleScene& scene) {
  auto& engine = scene.AddController<Controller>();
  scene.BindGears(engine);
  scene.On("set-0").Bind(engine, &Controller::ExhaustStock);
  scene.On("set-1").Bind(engine, &Controller::ExhaustAkra1);
  scene.On("carbon").Bind(engine, &Controller::ExhaustAkra1Carbon);
}

constexpr Wiring kWirings[] = {
    {"ZX10", WireSportBike<AudioEngine>},
};

}  // namespace

std::span<const Wiring> SportBikeWirings() { return kWirings; }

}  // namespace motorhum
