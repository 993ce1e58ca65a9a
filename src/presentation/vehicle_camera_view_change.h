// Switches between the exterior and the console camera, and records the view in a console switch.
#pragma once

#include <string_view>
#include <vector>

#include "core/run_state.h"
#include "platform/scene/behaviour.h"

namespace motorhum {

// The older menu of views. A scene with the options fan has none of it.
struct ViewMenu {
  Object* Image360 = nullptr;  // shown in the exterior view
  Object* DefaultView = nullptr;
  Object* ConsoleView = nullptr;
  std::vector<Object*> option_buttons;  // give way to the two entries
};

class VehicleCameraViewChange : public Behaviour {
 public:
  // `member`, such as "ZX10CameraViewChange", decides which switch it writes and whether
  // `rpm_console` shows in the exterior view only; the Corvette's leaves it alone.
  VehicleCameraViewChange(Object& object, std::string_view member, RunState& run,
                          Object& main_camera, Object& console_camera, Object* rpm_console);

  // The switch outlives the scene, so it may hold the view that another scene was left in.
  void Start() override;

  void DefaultView() { ShowView(false); }
  void ConsoleView() { ShowView(true); }
  void ViewChange();  // to the other view

  void ViewToggle();  // opens or closes the menu
  void CameraViewsDeactivatefromOptions();
  bool is_menu_open() const { return menu_open_; }

  ViewMenu menu;

 private:
  void ShowView(bool console);
  void ShowEntries(bool open);

  int& console_switch_;
  Object& main_camera_;
  Object& console_camera_;
  Object* rpm_console_;
  bool menu_open_ = false;
};

}  // namespace motorhum
