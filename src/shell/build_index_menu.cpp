/*
 * Resolves the older menu's loading methods to build indices through a fixed table, and works the
 * menu's windows and section buttons. A BuildIndexLoader looks its index up once, when made, and
 * Load then uses the stored number. Opening a window turns its button green, while closing it
 * leaves the colour alone, so turning it white again is up to the caller.
 */
#include "shell/build_index_menu.h"

#include <stdexcept>

#include <fmt/core.h>

#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "platform/ui/widget.h"

namespace motorhum {
namespace {

struct LoadRow {
  std::string_view script;
  std::string_view method;
  int build_index;
};

// The scripts date from different build lists, so they disagree about some vehicles.
constexpr LoadRow kLoads[] = {
    {"MainMenu", "Inline4Superbike", 1},
    {"MainMenu", "ZX10ROptions", 1},
    {"MainMenu", "ZX10RStock", 2},
    {"MainMenu", "Ninja250Stock", 3},
    {"MainMenu", "HuracanStock", 4},
    {"MainMenu", "Ninja250", 4},
    {"MainMenu", "AltoFiestaStock", 5},
    {"MainMenu", "Alto", 5},
    {"MainMenuZX10RLoadScript", "ZX10RSceneLoad", 1},
    {"MainMenuNinja400LoadScript", "Ninja400SceneLoad", 2},
    {"MainMenuCB400LoadScript", "CB400SceneLoad", 3},
    {"MainMenuHuracanLoadScript", "HuracanSceneLoad", 4},
    {"MainMenuFiestaLoadScript", "FiestaSceneLoad", 5},
    {"MainMenuJawa2sLoadScript", "Jawa2sSceneLoad", 7},
    {"MainMenuMustangLoadScript", "MustangSceneLoad", 8},
    {"MainMenuDragRaceLoadScript", "DragRaceSceneLoad", 8},
    {"MainMenuR34LoadScript", "R34SceneLoad", 9},
    {"MainMenuR35LoadScript", "R35SceneLoad", 10},
    {"MainMenuCorvetteLoadScript", "CorvetteSceneLoad", 11},
    {"MainMenuVespa2sLoadScript", "Vespa2sSceneLoad", 12},
    {"MainMenuSTripleLoadScript", "STripleSceneLoad", 13},
    {"MainMenuVehiclesScript", "NextButton", 1},
    {"MotorbikeNextButton", "NextButton", 1},
    {"MotorbikeNextButton", "HowToPLayButton", 6},
    {"MenufromGame", "ReturntoMainMenu", 0},
};

int BuildIndexOf(std::string_view script, std::string_view method) {
  for (const LoadRow& row : kLoads) {
    // Both names have to match, as neither is unique: "MainMenu" has eight rows, and "NextButton"
    // belongs to two scripts.
    if (row.script == script && row.method == method) return row.build_index;
  }
  throw std::out_of_range(fmt::format("{} has no method {}", script, method));
}

}  // namespace

// The lookup happens here, so a wrong name throws while the menu is being built and not at the
// press of a button.
BuildIndexLoader::BuildIndexLoader(Object& object, std::string_view script, std::string_view method)
    : Component(object), build_index_(BuildIndexOf(script, method)) {}

void BuildIndexLoader::Load() const { world().scenes().Load(build_index_); }

void MainMenu::QuitGame() const { world().services().Quit(); }

void SectionButton::ChangeButtonColor(int a) {
  if (a != kGreen && a != kWhite) return;
  StateColors& colors = button_.colors;
  // The four states get the same colour, so the button keeps it while it is pointed at, pressed or
  // selected.
  colors.normal = colors.highlighted = colors.pressed = colors.selected =
      a == kGreen ? Color::Bytes(0, 219, 213) : Color::Bytes(225, 225, 225);
  if (logs_) log::Debug("Change Colours to {}", a == kGreen ? "Green" : "White");
}

void AboutButtonScript::AboutButtonActivate() {
  window_.Show();
  ChangeButtonColor(kGreen);
}

void AboutButtonScript::AboutButtonDeActivate() { window_.Hide(); }

void HowToPlayScript::HowToPLayButtonActivate() {
  window_.Show();
  ChangeButtonColor(kGreen);
  log::Debug("Inside Howto play Color");
}

void HowToPlayScript::HowToPLayButtonDeActivate() { window_.Hide(); }

void HowToPlayScript::HowToPLayButton() {
  // With iHowtoPlay at its initial 0, the first call hides the window and sets 1, the second shows
  // it and sets 0. The Activate and DeActivate methods do not touch the value, so this follows its
  // own count of calls and not what is on the screen.
  window_.SetShown(iHowtoPlay == 1);
  iHowtoPlay = iHowtoPlay == 1 ? 0 : 1;
}

}  // namespace motorhum
