// The square buttons of a vehicle's menus, and the marks that show which of them is chosen.
#pragma once

#include <functional>
#include <string_view>

#include "scenes/kit/kit.h"

namespace motorhum {

class RunState;

// An icon over a word.
struct MenuTile {
  Button& button;
  Text& icon;
  Text& label;
};

MenuTile AddTile(Object& parent, std::string_view name, std::string_view icon,
                 std::string_view label, kit::Box box, kit::Tone tone = kit::Tone::kQuiet);
MenuTile AddTileFace(Button& button, std::string_view icon, std::string_view label);

// It starts hidden.
Object& AddTick(Button& tile);
// One that shows for as long as `chosen` holds.
void AddTick(Button& tile, std::function<bool()> chosen);
// One that each press turns over, with a click. A turbo or a supercharger is off at every visit,
// and nothing but its button switches it.
void AddBlowerTick(Button& tile, const RunState& run);

}  // namespace motorhum
