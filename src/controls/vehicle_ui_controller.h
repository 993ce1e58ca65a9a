// The controls of a vehicle scene that are not the engine's: the options fan, the sport indicator,
// the choice of camera and of body, and the way back to the menu.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "core/run_state.h"
#include "platform/base/math.h"
#include "platform/scene/behaviour.h"

namespace motorhum {

class CanvasGroup;
class ColorPickerObject;
class OptionElement;
class Text;
class VehicleCameraZoom;
struct Material;

enum class OptionKind { kExhaust, kExhaustPop, kView, kLocation, kCustomize, kDriveMode };

// The delays are in seconds from the press of the options button.
struct FanOption {
  OptionKind kind;
  double slide_delay;
  double fade_delay;
  double close_delay;
};

struct IndicatorTexts {
  std::string_view on;
  std::string_view off;
};

struct UiRow {
  static const UiRow& Named(std::string_view name);

  std::string_view name;
  std::span<const FanOption> options;
  IndicatorTexts indicator = {};
  bool paints_body = true;
  bool has_picker = true;
  bool leaves_in_background = false;
};

class VehicleUiController : public Behaviour {
 public:
  // What a member does not have stays null.
  struct Links {
    VehicleCameraZoom* camera = nullptr;
    std::vector<OptionElement*> options;  // as in the row
    Material* carMaterial = nullptr;
    Color defaultColor;
    ColorPickerObject* colorPickerObject = nullptr;
    Object* exhaustPopOn = nullptr;
    Object* exhaustPopOff = nullptr;
    Text* exhaustPopText = nullptr;
    Object* defaultCam = nullptr;
    Object* consoleCam = nullptr;
    Object* mustang500 = nullptr;
    Object* mustang350 = nullptr;
    CanvasGroup* warningCg = nullptr;
  };

  VehicleUiController(Object& object, const UiRow& row, RunState& run, EngineState& engine);

  void Start() override;

  void OnPressedOption();      // opens or closes the fan
  void OnPressedExhaustPop();  // display only: the engine's switch is bound beside it
  void ConsoleView() { ShowView(true); }
  void DefaultView() { ShowView(false); }
  void OnPressedV8GT() { ChooseBody(false); }
  void OnPressedV8GT350() { ChooseBody(true); }
  void OnPressedBackButton();

  const UiRow& row() const { return row_; }
  bool isSelected() const { return is_selected_; }  // while the fan is open

  Links links;

 private:
  void SlideOut(OptionElement& element, const FanOption& option);
  void SlideHome(OptionElement& element, const FanOption& option);
  void ShowIndicator();
  void ShowView(bool console);
  void ChooseBody(bool gt350);

  const UiRow& row_;
  RunState& run_;
  EngineState& engine_;
  bool is_selected_ = false;
  bool is_exhaust_pop_activated_ = false;
  bool gt350_activated_ = false;
};

}  // namespace motorhum
