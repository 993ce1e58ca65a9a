/*
 * Connects the buttons of each car's scene to the controller that runs its engine sound. The table
 * at the end pairs a vehicle's tag with a wiring function, which adds the controller through
 * AddCar and then binds named buttons to its methods. The same function serves the fan and the
 * classic version of a scene, so both kinds of menu must offer the button names used here.
 */
#include "controllers/cars_mustang/audio_engine_corvette.h"
#include "controllers/cars_mustang/audio_engine_mustang.h"
#include "controllers/cars_mustang/audio_engine_r34.h"
#include "controllers/cars_mustang/audio_engine_s1000rr_akra.h"
#include "controllers/cars_r35/audio_engine_aventador.h"
#include "controllers/cars_r35/audio_engine_f488.h"
#include "controllers/cars_r35/audio_engine_hellcat.h"
#include "controllers/cars_r35/audio_engine_r35.h"
#include "controllers/cars_r35/audio_engine_supra.h"
#include "presentation/vehicle_camera_zoom.h"
#include "scenes/vehicle/vehicle_scene.h"
#include "scenes/vehicle/wiring.h"

namespace motorhum {
namespace {

// Adds the controller and binds the turbo button only if the vehicle has that feature. The test is
// made at run time, so every Controller type used here must have a TurboOnOff, even for a car
// without a turbo.
template <typename Controller, typename... Args>
Controller& AddCar(VehicleScene& scene, Args... args) {
  auto& engine = scene.AddController<Controller>(args...);
  if (scene.vehicle.features.turbo) scene.On("turbo").Bind(engine, &Controller::TurboOnOff);
  return engine;
}

// Takes the base type, so one function serves every controller derived from R35LineMachine.
void BindThreeExhausts(VehicleScene& scene, R35LineMachine& engine) {
  scene.On("set-0").Bind(engine, &R35LineMachine::ExhaustStockModeOn);
  scene.On("set-1").Bind(engine, &R35LineMachine::ExhaustAftermarket1ModeOn);
  scene.On("set-2").Bind(engine, &R35LineMachine::ExhaustStockTitaniumModeOn);
}

// For cars that need nothing beyond the three exhausts and the optional turbo. Each controller
// type gives a separate function, which the table can name directly.
template <typename Controller>
void WireR35Line(VehicleScene& scene) {
  BindThreeExhausts(scene, AddCar<Controller>(scene));
}

// Cannot use WireR35Line, because it needs the controller afterwards, in its own type, for the
// supercharger button.
void WireHellcat(VehicleScene& scene) {
  auto& engine = AddCar<AudioEngineHellcat>(scene);
  BindThreeExhausts(scene, engine);
  scene.On("supercharger").Bind(engine, &AudioEngineHellcat::SuperChargerEnable);
}

void WireMustang(VehicleScene& scene) {
  // The controller receives both sets of body nodes when it is made, so the stage must already
  // hold them.
  auto& engine = AddCar<AudioEngineMustang>(
      scene, MustangBodies{scene.stage.Nodes("body-gt500"), scene.stage.Nodes("body-gt350")});
  scene.On("set-0").Bind(engine, &AudioEngineMustang::ExhaustRoushModeOn);
  scene.On("set-1").Bind(engine, &AudioEngineMustang::ExhaustBorla1ModeOn);
  // Two handlers share this button, one for the body and one for the sound, and both must stay
  // bound. The gt500 button below is paired in the same way.
  scene.On("set-2").Bind(engine, &AudioEngineMustang::GT350Activate);
  scene.On("set-2").Bind(engine, &AudioEngineMustang::ExhaustGT350ModeOn);
  scene.On("gt500").Bind(engine, &AudioEngineMustang::GT500Activate);
  scene.On("gt500").Bind(engine, &AudioEngineMustang::ExhaustGT350SoundModeOff);
}

// Has two exhaust sets where the Mustang has three, and no bodies to switch.
void WireR34(VehicleScene& scene) {
  auto& engine = AddCar<AudioEngineR34>(scene);
  scene.On("set-0").Bind(engine, &AudioEngineR34::ExhaustRoushModeOn);
  scene.On("set-1").Bind(engine, &AudioEngineR34::ExhaustBorla1ModeOn);
}

void WireCorvette(VehicleScene& scene) {
  // The views are pointers to objects of the stage, so these must live for as long as the
  // controller uses them.
  auto& engine = AddCar<AudioEngineCorvette>(
      scene, CorvetteViews{&scene.stage.orbit.object(), &scene.stage.console_camera});
  scene.On("set-0").Bind(engine, &AudioEngineCorvette::ExhaustStockModeOn);
  scene.On("set-1").Bind(engine, &AudioEngineCorvette::ExhaustStockInteriorModeOn);
  scene.On("cabin").Bind(engine, &AudioEngineCorvette::ExhaustAftermarket1ModeOn);
}

// Listed under the tag S1000RR, which is also the tag of the cast that names the Huracan menus.
// Its buttons are called normal and sport instead of being numbered sets.
void WireHuracan(VehicleScene& scene) {
  auto& engine = AddCar<AudioEngineS1000RRAkra>(scene);
  scene.On("normal").Bind(engine, &AudioEngineS1000RRAkra::ExhaustNormalModeOn);
  scene.On("sport").Bind(engine, &AudioEngineS1000RRAkra::ExhaustSportModeOn);
}

// Tags are matched by their exact text, both to find the vehicle and to find its classic cast.
constexpr Wiring kWirings[] = {
    {"GTRR35", WireR35Line<AudioEngineR35>},
    {"Aventador", WireR35Line<AudioEngineAventador>},
    {"Supra", WireR35Line<AudioEngineSupra>},
    {"Ferrari488", WireR35Line<AudioEngineF488>},
    {"Hellcat", WireHellcat},
    {"Mustang", WireMustang},
    {"GTRR34", WireR34},
    {"CorvetteZR1", WireCorvette},
    {"S1000RR", WireHuracan},
};

}  // namespace

// The span views a static table, so it stays valid for the whole run.
std::span<const Wiring> CarWirings() { return kWirings; }

}  // namespace motorhum
