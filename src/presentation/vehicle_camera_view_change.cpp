/*
 * Keeps the two cameras, the rev counter and the console switch in agreement. Each change of view
 * goes through ShowView, which sets all four, and Start takes the switch from the camera that the
 * scene shows. The menu's entries are separate: they are set by ViewChange and by opening or
 * closing the menu.
 */
#include "presentation/vehicle_camera_view_change.h"

#include "platform/scene/object.h"
#include "presentation/member_row.h"

namespace motorhum {
namespace {

struct ViewChangeRow {
  std::string_view name;
  // A pointer to a member, so that each row can name its switch before there is a RunState to hold
  // it.
  int ConsoleSwitches::*console_switch;
  bool hides_rpm_console = true;  // in the console view
};

constexpr ViewChangeRow kViewChanges[] = {
    {"ZX10CameraViewChange", &ConsoleSwitches::iZX10CameraSwitch},
    {"HuracanCameraViewChange", &ConsoleSwitches::iHuracanCameraSwitch},
    {"Ninja250CameraViewChange", &ConsoleSwitches::iNinja250CameraSwitch},
    {"CameraViewChange", &ConsoleSwitches::iCorvetteCameraSwitch, false},
};

}  // namespace

VehicleCameraViewChange::VehicleCameraViewChange(Object& object, std::string_view member,
                                                 RunState& run, Object& main_camera,
                                                 Object& console_camera, Object* rpm_console)
    : Behaviour(object),
      console_switch_(run.console_switches.*MemberRow(kViewChanges, member).console_switch),
      main_camera_(main_camera),
      console_camera_(console_camera),
      rpm_console_(MemberRow(kViewChanges, member).hides_rpm_console ? rpm_console : nullptr) {}

void VehicleCameraViewChange::Start() { console_switch_ = console_camera_.shown() ? 1 : 0; }

void VehicleCameraViewChange::ViewChange() {
  // Taken before ShowView overwrites the switch. The lines below then leave the entry of the new
  // view showing and hide the other.
  const bool console = console_switch_ == 0;
  ShowView(console);
  SetShown(menu.ConsoleView, console);
  SetShown(menu.DefaultView, !console);
  SetShown(menu.Image360, !console);
}

void VehicleCameraViewChange::ViewToggle() {
  // This flips menu_open_, so the loop below already sees the new state: opening the menu hides
  // the option buttons and closing it brings them back.
  ShowEntries(!menu_open_);
  for (Object* button : menu.option_buttons) SetShown(button, !menu_open_);
}

void VehicleCameraViewChange::CameraViewsDeactivatefromOptions() { ShowEntries(false); }

void VehicleCameraViewChange::ShowView(bool console) {
  main_camera_.SetShown(!console);
  console_camera_.SetShown(console);
  SetShown(rpm_console_, !console);
  console_switch_ = console ? 1 : 0;
}

void VehicleCameraViewChange::ShowEntries(bool open) {
  SetShown(menu.DefaultView, open);
  SetShown(menu.ConsoleView, open);
  menu_open_ = open;
}

}  // namespace motorhum
