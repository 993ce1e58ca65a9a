// Two vehicles of the menu, each with another controller.
#include "controllers/derived/main_controller_s1000rr_akra.h"
#include "controllers/derived/main_controller_zx10.h"
#include "scenes/derived/derived_scenes.h"
#include "scenes/vehicle/options_fan.h"
#include "scenes/vehicle/vehicle_scene.h"

namespace motorhum {

void BuildZx10Split(SceneContext& context) {
  // A copy, so the menu's own ZX10 keeps its controller, hints and turntable.
  Vehicle bike = VehicleTagged("ZX10");
  bike.engine_line = "Controls and sound in two halves";
  bike.features.no_launch = true;
  bike.cast.controller = "SoundEngineZX10";
  bike.cast.hints = {};
  bike.cast.turntable = {};
  VehicleScene scene(context, bike);
  scene.FindButton("rev-counter")->object().Hide();  // this console has one size
  BuildFanMenus(scene);

  auto& input_half = scene.AddController<MainControllerZX10>();
  // The exhaust buttons go to the input half, but the gears go to the sound half that it holds.
  scene.BindBikeExhausts(input_half);
  scene.BindGears(input_half.SEZX10());
  // The key is the input half's, which the menus know nothing of.
  scene.On("back").Bind([&engine = context.run.Engine("MainControllerZX10")] {
    engine.ikeyinfromtouch = KeyState::kOff;
  });
}

// The tag S1000RR names a car here, as the code treats it. Its two exhaust buttons are bound one
// by one to the controller's own methods, and no gears are bound.
void BuildHuracanPartial(SceneContext& context) {
  Vehicle car = VehicleTagged("S1000RR");
  car.engine_line = "Starts, idles and stops";
  car.cast.controller = "MainControllerS1000RRAkra";
  car.cast.hints = {};
  car.cast.turntable = {};
  VehicleScene scene(context, car);
  BuildFanMenus(scene);

  auto& engine = scene.AddController<MainControllerS1000RRAkra>();
  scene.On("normal").Bind(engine, &MainControllerS1000RRAkra::ExhaustNormalModeOn);
  scene.On("sport").Bind(engine, &MainControllerS1000RRAkra::ExhaustSportModeOn);
}

}  // namespace motorhum
