/*
 * Serves the buttons of one older scene from a table row picked by member name. The row supplies
 * the controller for VehicleBackButton, up to two scene loads by method name, and whether quitting
 * is offered.
 */
#include "controls/navigation_options.h"

#include <algorithm>
#include <array>

#include "platform/scene/world.h"
#include "presentation/member_row.h"

namespace motorhum {

struct NavigationRow {
  struct Load {
    std::string_view method;
    int build_index;
  };

  std::string_view name;
  std::string_view controller = {};
  std::array<Load, 2> loads = {};
  bool can_quit = true;
};

namespace {

// But for the main menu's, the indices date from other build lists than today's.
constexpr NavigationRow kNavigations[] = {
    {"CB400Options", "AudioEngineI4", {{{"CB400", 7}, {"MainMenu", 0}}}},
    {.name = "HuracanOptions", .controller = "AudioEngineS1000RRAkra", .can_quit = false},
    {"Jawa2sOptions", "AudioEngineJawa2s", {{{"MainMenu", 0}}}},
    {"Ninja250Options", "AudioEngineNinja250", {{{"Ninja250", 3}, {"MainMenu", 0}}}},
    {"STripleOptions", "AudioEngineSTriple", {{{"ZX10RStock", 2}, {"ZX10RAkra", 5}}}},
    {"ZX10ROptions", "AudioEngine", {{{"ZX10RStock", 2}, {"ZX10RAkra", 5}}}},
    {"CarOptions"},
};

}  // namespace

// The base is built before row_ exists, so the row is looked up once for its controller and again
// for the reference kept here.
NavigationOptions::NavigationOptions(Object& object, std::string_view member, RunState& run)
    : VehicleBackButton(object, {member, MemberRow(kNavigations, member).controller}, run),
      row_(MemberRow(kNavigations, member)) {}

bool NavigationOptions::HasLoad(std::string_view method) const {
  return std::ranges::count(row_.loads, method, &NavigationRow::Load::method) > 0;
}

// On the CB400Options row "CB400" loads index 7 and "MainMenu" index 0. A name the row lacks loads
// nothing, so ask HasLoad first.
void NavigationOptions::Load(std::string_view method) const {
  for (const NavigationRow::Load& load : row_.loads) {
    if (load.method == method) world().scenes().Load(load.build_index);
  }
}

// QuitGame does not consult this; its callers must.
bool NavigationOptions::can_quit() const { return row_.can_quit; }

void NavigationOptions::QuitGame() const { world().services().Quit(); }

}  // namespace motorhum
