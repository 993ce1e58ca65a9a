/*
 * Pairs the name of each sport bike with a function that adds its controller and ties the scene's
 * buttons to it. The geared bikes pass through AddGearedBike, and the H2 adds its supercharger to
 * that; the CB400 is wired by hand.
 */
#include "controllers/sportbikes/audio_engine.h"
#include "controllers/sportbikes/audio_engine_h2.h"
#include "controllers/sportbikes/audio_engine_i4.h"
#include "controllers/sportbikes/audio_engine_striple.h"
#include "controllers/sportbikes/audio_engine_zx25.h"
#include "scenes/vehicle/vehicle_scene.h"
#include "scenes/vehicle/wiring.h"

namespace motorhum {
namespace {

constexpr int kCb400MissedStarts = 4;

// Only a Classic scene has the controller's own drop-down.
void BindExhaustMode(VehicleScene& scene, BikeMachine& engine) {
  // FindButton gives null where On would throw, so a scene without the drop-down is simply left
  // unbound.
  if (Button* button = scene.FindButton("exhaust-mode")) {
    button->on_click.Bind(engine, &BikeMachine::ExhaustMode);
  }
}

template <typename Controller>
Controller& AddGearedBike(VehicleScene& scene) {
  auto& engine = scene.AddController<Controller>();
  scene.BindGears(engine);
  scene.BindBikeExhausts(engine);
  BindExhaustMode(scene, engine);
  return engine;
}

template <typename Controller>
void WireGearedBike(VehicleScene& scene) {
  AddGearedBike<Controller>(scene);
}

void WireH2(VehicleScene& scene) {
  auto& engine = AddGearedBike<AudioEngineH2>(scene);
  // Binding through On makes the supercharger button compulsory for the H2.
  scene.On("supercharger").Bind(engine, &AudioEngineH2::SuperChargerEnable);
}

void WireCb400(VehicleScene& scene) {
  // The buttons go straight to named exhaust methods, carbon included, and no gears are bound
  // here.
  auto& engine = scene.AddController<AudioEngineI4>(kCb400MissedStarts);
  scene.On("set-0").Bind(engine, &AudioEngineI4::ExhaustBMS);
  scene.On("set-1").Bind(engine, &AudioEngineI4::ExhaustAkra1);
  scene.On("carbon").Bind(engine, &AudioEngineI4::ExhaustBMSCarbon);
  BindExhaustMode(scene, engine);
}

constexpr Wiring kWirings[] = {
    {"ZX10", WireGearedBike<AudioEngine>},
    {"ZX25", WireGearedBike<AudioEngineZX25>},
    {"H2", WireH2},
    {"STriple", WireGearedBike<AudioEngineSTriple>},
    {"CB400", WireCb400},
};

}  // namespace

std::span<const Wiring> SportBikeWirings() { return kWirings; }

}  // namespace motorhum
