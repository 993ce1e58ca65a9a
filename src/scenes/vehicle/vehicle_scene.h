// A vehicle's scene while it is being built. Making one lays out the stage and the controls from
// the vehicle's row; a builder of menus adds the options; the vehicle's own wiring then adds its
// controller and binds the buttons that are its own:
//
//   void WireZx10(VehicleScene& scene) {
//     auto& engine = scene.AddController<AudioEngine>();
//     scene.On("set-0").Bind(engine, &AudioEngine::ExhaustStock);
//   }
//
// It is gone once the scene is built, so handlers must not keep a link to it.
#pragma once

#include <string_view>
#include <type_traits>

#include "controllers/common/engine_controller.h"
#include "platform/base/event.h"
#include "platform/ui/slider.h"
#include "scenes/scene_context.h"
#include "scenes/vehicle/stage.h"
#include "scenes/vehicle/vehicles.h"

namespace motorhum {

class VehicleCameraViewChange;
class VehicleUiController;

class VehicleScene {
 public:
  // `row` is copied, so a variant of a vehicle can be made up on the spot. With a `carrier`
  // the vehicle rides on that, and the scene has to bring its own places and camera.
  VehicleScene(SceneContext& context, const Vehicle& row, Object* carrier = nullptr);

  // Makes the controller from `links`, and binds the key, the start button, the throttle, the
  // places and the "sport" switch to it.
  template <typename Controller, typename... Args>
  Controller& AddController(Args&&... args) {
    auto& controller =
        world.AddObject("engine").Add<Controller>(run, links, std::forward<Args>(args)...);
    BindSharedHandlers(controller);
    if constexpr (std::is_base_of_v<EngineController, Controller>) BindExtras(controller);
    return controller;
  }

  template <typename Controller>
  void BindGears(Controller& controller) {
    On("gear-up").Bind(controller, &Controller::GearUp);
    On("gear-down").Bind(controller, &Controller::GearDown);
    BindIfThere("launch", controller, &Controller::LaunchControlEngage);
    OnSlide("clutch").Bind(controller, &Controller::SliderClutch);
  }

  template <typename Controller>
  void BindBikeExhausts(Controller& controller) {
    On("set-0").Bind(controller, &Controller::ExhaustStock);
    On("set-1").Bind(controller, &Controller::ExhaustAkra1);
    On("carbon").Bind(controller, &Controller::ExhaustAkra1Carbon);
  }

  // A button's click and a slider's change. Both throw std::out_of_range if there is no such
  // widget.
  Event<>& On(std::string_view button) const;
  Event<float>& OnSlide(std::string_view slider) const;
  Button* FindButton(std::string_view name) const;

  World& world;
  RunState& run;
  const Vehicle vehicle;
  EngineState& engine_state;
  Object& canvas;
  ControllerLinks links;
  Stage stage;
  VehicleCameraViewChange* view_change = nullptr;  // where the row names one
  VehicleUiController* ui = nullptr;               // where the menus are the fan

 private:
  template <typename Controller, typename Handler>
  void BindIfThere(std::string_view name, Controller& controller, Handler handler) const {
    if (Button* button = FindButton(name)) button->on_click.Bind(controller, handler);
  }

  template <typename Controller>
  void BindSharedHandlers(Controller& controller) const {
    BindIfThere("key", controller, &Controller::KeyInFromTouch);
    BindIfThere("road", controller, &Controller::RoadAppear);
    BindIfThere("garage", controller, &Controller::GarageAppear);
    BindIfThere("tunnel", controller, &Controller::TunnelAppear);
    // Beside a "normal" button, "sport" is a choice and not a switch: the vehicle binds both.
    if (!FindButton("normal")) BindIfThere("sport", controller, &Controller::PopCrackleEnable);
    links.mSlider.on_value_changed.Bind(controller, &Controller::Slidervalue);

    // Like a starter switch, it acts as it goes down.
    Button& start = *FindButton("start");
    start.on_press.Bind(controller, &Controller::StartStopFromTouch);
    start.on_release.Bind(controller, &Controller::Start1StopButtonAppear);
  }

  // What the input half of a split controller does not have.
  void BindExtras(EngineController& controller) const;
};

}  // namespace motorhum
