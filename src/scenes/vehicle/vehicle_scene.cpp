/*
 * Puts a vehicle's scene together and lets the wiring find its widgets by name. The constructor
 * goes from canvas to links to stage, and the cockpit comes last because it is given the whole
 * scene. On and OnSlide insist on their widget, while FindButton lets it be absent.
 */
#include "scenes/vehicle/vehicle_scene.h"

#include <stdexcept>

#include <fmt/core.h>

#include "core/audio_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/vehicle/cockpit.h"
#include "scenes/vehicle/tachometer.h"

namespace motorhum {
namespace {

template <typename Kind>
Kind* FindWidget(const Object& canvas, std::string_view name) {
  // Null covers both cases: no object of that name, or one without a component of this kind.
  const Object* object = canvas.Find(name);
  return object ? object->Get<Kind>() : nullptr;
}

template <typename Kind>
Kind& RequireWidget(const Object& canvas, std::string_view name) {
  if (Kind* widget = FindWidget<Kind>(canvas, name)) return *widget;
  throw std::out_of_range(fmt::format("the scene has no widget named '{}'", name));
}

}  // namespace

// The throttle and gauge go on the canvas, and BuildStage writes into links. Members are
// initialised in the order in which the class declares them, so that order must agree with this
// one.
VehicleScene::VehicleScene(SceneContext& context, const Vehicle& row, Object* carrier)
    : world(context.world),
      run(context.run),
      vehicle(row),
      engine_state(run.Engine(row.cast.controller)),
      canvas(kit::Screen(world)),
      links{.mSlider = BuildThrottle(canvas, row.tag == "Vespa" ? 110 : 100),
            .gauge = canvas.Add<SceneGauge>().gauge},
      stage(BuildStage(context, row, links, carrier)) {
  // A scene that is opened directly has had no menu to bring the clicks.
  if (!AudioController::Instance(run)) world.AddObject("AudioController").Add<AudioController>(run);
  BuildCockpit(*this);
}

Event<>& VehicleScene::On(std::string_view button) const {
  return RequireWidget<Button>(canvas, button).on_click;
}

Event<float>& VehicleScene::OnSlide(std::string_view slider) const {
  return RequireWidget<Slider>(canvas, slider).on_value_changed;
}

Button* VehicleScene::FindButton(std::string_view name) const {
  return FindWidget<Button>(canvas, name);
}

void VehicleScene::BindExtras(EngineController& controller) const {
  BindIfThere("vibration", controller, &EngineController::VibratorOnOff);
  BindIfThere("rev-counter", controller, &EngineController::MoveRPMConsole1);
}

}  // namespace motorhum
