/*
 * Answers the menu's buttons that open a vehicle's scene, show the newest vehicles or quit. Both
 * ways to a scene pass through OpenVehicle, which plays the click before it loads.
 */
#include "shell/menu_buttons.h"

#include <string_view>

#include "core/audio_controller.h"
#include "platform/scene/world.h"

namespace motorhum {
namespace {

// Counted from zero, this is the place of the F488 in Cars(), the car that WhatsnewCarOpenScene
// opens. Reordering the cars means changing it too.
constexpr int kNewestCarPosition = 7;

void OpenVehicle(World& world, const RunState& run, std::string_view scene) {
  PlayClick(run, Click::kOptionSelected);
  world.scenes().Load(scene);
}

}  // namespace

void VehicleSelection::OnSelection() const { OpenVehicle(world(), run_, target_scene_name_); }

void Whatsnewbutton::Whatsnew() {
  menu_.carSelectionValue = kNewestCarPosition;
  menu_.cars().panel.Show();
}

void Whatsnewbutton::WhatsnewCarOpenScene() const {
  OpenVehicle(world(), run_, "MotorhumScene-Ferrari488");
}

void Whatsnewbutton::WhatsnewBikeOpenScene() const {
  OpenVehicle(world(), run_, "MotorhumScene-H2");
}

void Whatsnewbutton::ShowLatest(const UiManager::VehicleList& list) {
  menu_.ShowListButtons(false);
  list.latest.Show();
}

void QuiteGame::QuitGame() const { world().services().Quit(); }

void ApplicationManager::Quit() const { world().services().Quit(); }

}  // namespace motorhum
