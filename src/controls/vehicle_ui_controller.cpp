/*
 * Runs a vehicle's on-screen controls from a table row that gives its options, their delays, its
 * indicator texts and its way of leaving. Opening or closing the fan walks the linked options and
 * the row's options side by side, so both must be in the same order. The choice of body feeds back
 * into the fan, which leaves out the exhaust while the GT350 is chosen. The links are filled from
 * outside and must be in place before Start.
 */
#include "controls/vehicle_ui_controller.h"

#include <cstddef>

#include "controls/color_picker.h"
#include "controls/option_element.h"
#include "controls/warning_note.h"
#include "core/audio_controller.h"
#include "platform/graphics/material.h"
#include "platform/scene/world.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "presentation/member_row.h"
#include "presentation/vehicle_back_button.h"
#include "presentation/vehicle_camera_zoom.h"

namespace motorhum {
namespace {

using enum OptionKind;

constexpr std::string_view kMainMenu = "MainMenu 1";
constexpr double kSlideSeconds = 0.5;

// The numbers are the delays of the slide, the fade and the close. When this fan opens, the
// exhaust pop begins to fade in at 0.1 s, begins to slide at 0.4 s and comes to rest at 0.9 s, as
// a slide takes 0.5 s. When it closes, the options leave 0.1 s apart.
constexpr FanOption kCarFan[] = {
    {kExhaust, 0, 0, 0}, {kExhaustPop, 0.4, 0.1, 0.1}, {kLocation, 0.3, 0.2, 0.2}};
constexpr FanOption kAltoFan[] = {{kExhaustPop, 0.4, 0, 0}, {kLocation, 0.3, 0.1, 0.1}};
constexpr FanOption kMustangFan[] = {
    {kExhaust, 0, 0, 0}, {kLocation, 0.3, 0.1, 0.1}, {kCustomize, 0.4, 0.2, 0.2}};
constexpr FanOption kHuracanFan[] = {{kLocation, 0.3, 0.3, 0}, {kDriveMode, 0.4, 0.4, 0.1}};
constexpr FanOption kBikeFan[] = {{kExhaust, 0, 0, 0},
                                  {kExhaustPop, 0.1, 0.1, 0.2},
                                  {kView, 0.2, 0.2, 0.3},
                                  {kLocation, 0.3, 0.3, 0.4}};
constexpr FanOption kCb400Fan[] = {
    {kExhaust, 0, 0, 0}, {kExhaustPop, 0.1, 0.1, 0.2}, {kLocation, 0.3, 0.2, 0.3}};
constexpr FanOption kTwoStrokeFan[] = {{kExhaust, 0, 0, 0}, {kLocation, 0.3, 0.1, 0.1}};

constexpr IndicatorTexts kOnOff{"ON", "OFF"};
constexpr IndicatorTexts kSportsNormal{"SPORTS", "NORMAL"};

constexpr UiRow kUiControllers[] = {
    {"UiAventadorController", kCarFan, kOnOff},
    {"UiF488Controller", kCarFan, kOnOff},
    {.name = "UiHellcatController", .options = kCarFan, .indicator = kOnOff, .has_picker = false},
    {"UiSupraController", kCarFan, kOnOff},
    {"UiR34Controller", kCarFan, kOnOff},
    {"UiR35Controller", kCarFan, kOnOff},
    {"UICorvetteeController", kCarFan, kOnOff},
    {"UiAltoController", kAltoFan, kOnOff},
    {"UiMustangController", kMustangFan},
    {"UiLamborghiniController", kHuracanFan},
    {"UICb400Controller", kCb400Fan, kSportsNormal},
    {"UiH2Controller", kBikeFan, kSportsNormal},
    {"UiNinjaController", kBikeFan, kSportsNormal},
    {.name = "UiTriumphController",
     .options = kBikeFan,
     .indicator = kSportsNormal,
     .leaves_in_background = true},
    {"UiZx10RController", kBikeFan, kSportsNormal},
    {"UiZx25RController", kBikeFan, kSportsNormal},
    {.name = "UiJawaController",
     .options = kTwoStrokeFan,
     .paints_body = false,
     .has_picker = false},
    {"UiVespaController", kTwoStrokeFan},
};

}  // namespace

const UiRow& UiRow::Named(std::string_view name) { return MemberRow(kUiControllers, name); }

// The row, the run and the engine state are kept by reference, so all three must outlive the
// controller.
VehicleUiController::VehicleUiController(Object& object, const UiRow& row, RunState& run,
                                         EngineState& engine)
    : Behaviour(object), row_(row), run_(run), engine_(engine) {}

void VehicleUiController::Start() {
  if (row_.paints_body && links.carMaterial) {
    // The colour is set before the picker gets the material, so that the material already holds
    // the default by then.
    links.carMaterial->color = links.defaultColor;
    if (links.colorPickerObject) links.colorPickerObject->SetData(*links.carMaterial);
  }
  ShowIndicator();
}

void VehicleUiController::OnPressedOption() {
  PlayClick(run_, Click::kOptionTap);
  // The flag is turned over first, and the camera and the loop below both go by the new value.
  is_selected_ = !is_selected_;
  if (links.camera) links.camera->isUiOpened = is_selected_;

  // The index also goes into the row's span, which does not check it, so there must be no more
  // linked options than the row has.
  for (std::size_t i = 0; i < links.options.size(); ++i) {
    const FanOption& option = row_.options[i];
    // Closing sends every option home. Opening skips the exhaust while the GT350 is chosen,
    // because ChooseBody has hidden it and SlideOut would show it again.
    if (!is_selected_) {
      SlideHome(*links.options[i], option);
    } else if (option.kind != kExhaust || !gt350_activated_) {
      SlideOut(*links.options[i], option);
    }
  }
}

void VehicleUiController::OnPressedExhaustPop() {
  PlayClick(run_, Click::kOptionSelected);
  // The flag changes before ShowIndicator reads it, so that the lamp objects and the text below
  // agree.
  is_exhaust_pop_activated_ = !is_exhaust_pop_activated_;
  ShowIndicator();
  if (links.exhaustPopText) {
    links.exhaustPopText->text = is_exhaust_pop_activated_ ? row_.indicator.on : row_.indicator.off;
  }
}

void VehicleUiController::OnPressedBackButton() {
  PlayClick(run_, Click::kButton);
  RequestStop(engine_);
  // The engine state outlives the scene, so a key left on here could still be on when the vehicle
  // is next opened. It is therefore turned off before the menu is loaded.
  engine_.ikeyinfromtouch = KeyState::kOff;

  if (row_.leaves_in_background) {
    world().scenes().LoadInBackground(kMainMenu);
  } else {
    world().scenes().Load(kMainMenu);
  }
}

void VehicleUiController::SlideOut(OptionElement& element, const FanOption& option) {
  // The object is shown before its tweens are made, since a hidden option would slide and fade
  // unseen.
  element.object().Show();
  element.ActivateButton();
  const Sliding& button = element.button();
  // The move and the fade are separate tweens because each has its own delay, so an option can
  // begin to appear before it moves.
  world()
      .tweens()
      .LocalMove(button.group.object(), button.open, kSlideSeconds)
      .SetEase(Ease::kOutSine)
      .SetDelay(option.slide_delay);
  TweenAlpha(button.group, 1, kSlideSeconds).SetEase(Ease::kOutSine).SetDelay(option.fade_delay);
}

void VehicleUiController::SlideHome(OptionElement& element, const FanOption& option) {
  const Sliding& button = element.button();
  button.group.interactable = false;  // or a late press would open a panel of the closed fan
  // The delay goes to SetDefault and not to the tweens, so the move and the fade home begin
  // together. The callback refers to the controller and to the button, and both must still exist
  // when it runs.
  element.SetDefault(
      [this, &button] {
        world()
            .tweens()
            .LocalMove(button.group.object(), button.closed, kSlideSeconds)
            .SetEase(Ease::kInSine);
        TweenAlpha(button.group, 0, kSlideSeconds).SetEase(Ease::kInSine);
      },
      option.close_delay);
}

void VehicleUiController::ShowIndicator() {
  // The two objects get opposite states, so one of them shows at a time. Start calls this as well,
  // to bring the scene into line with the flag, which begins as off.
  SetShown(links.exhaustPopOn, is_exhaust_pop_activated_);
  SetShown(links.exhaustPopOff, !is_exhaust_pop_activated_);
}

void VehicleUiController::ShowView(bool console) {
  PlayClick(run_, Click::kOptionSelected);
  SetShown(links.consoleCam, console);
  SetShown(links.defaultCam, !console);
}

void VehicleUiController::ChooseBody(bool gt350) {
  PlayClick(run_, Click::kOptionSelected);
  // A refusal returns before anything has changed, so the flag, the visible body and the exhaust
  // option still agree. Without a linked note the press is refused with the click alone.
  if (engine_.istartfromtouch == StartRequest::kRunning) {
    if (links.warningCg) ShowNote(*links.warningCg, kBodyNote);
    return;
  }
  gt350_activated_ = gt350;
  SetShown(links.mustang500, !gt350);
  SetShown(links.mustang350, gt350);
  // The GT350 has one exhaust only.
  for (std::size_t i = 0; i < links.options.size(); ++i) {
    // The exhaust is found by its kind, so its place in the fan does not matter. Going back to the
    // other body shows it again.
    if (row_.options[i].kind == kExhaust) links.options[i]->object().SetShown(!gt350);
  }
}

}  // namespace motorhum
