// The controls that a vehicle's scene has whatever its menus: the top bar, key and start, throttle,
// gears, tachometer, settings window, warning and hints.
#pragma once

#include <string_view>

namespace motorhum {

class CanvasGroup;
class Object;
class Slider;
class Text;
class VehicleScene;

Slider& BuildThrottle(Object& canvas, float top);

// The "back" button, and a name over a line of small print, which it returns.
Text& BuildTitle(Object& canvas, std::string_view name, std::string_view line);

// The rest. The "back" button is left for the menus to bind.
void BuildCockpit(VehicleScene& scene);

// A line at the top of the screen. It starts hidden and clear.
CanvasGroup& BuildWarning(Object& canvas, std::string_view text);

}  // namespace motorhum
