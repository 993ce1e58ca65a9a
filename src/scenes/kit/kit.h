// The builders that every screen is made of. Each makes a child of `parent` and returns the part
// that a scene goes on to bind; `object()` leads from there to the child. Places are in the
// parent's units, from its origin: a screen's lower left, and the middle of anything else.
#pragma once

#include <string_view>

#include "platform/scene/world.h"
#include "platform/ui/canvas_view.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "scenes/kit/icons.h"
#include "scenes/kit/theme.h"

namespace motorhum::kit {

struct Box {
  Vec2 centre{};
  Vec2 size{};
};

inline constexpr Box kWholeCanvas{kCanvasCentre, kCanvasSize};

// A selected button of the first two tones is washed with the accent.
enum class Tone {
  kPlain,
  kQuiet,  // no ground until the pointer is on it
  kAccent,
  kRed,
};

// The root of a scene's widgets.
Object& Screen(World& world, std::string_view name = "canvas");

// Holds other things, or marks a place.
Object& Group(Object& parent, std::string_view name, Vec2 position = {});

Image& Shape(Object& parent, Box box, ImageStyle style);
Image& Disc(Object& parent, Vec2 centre, float diameter, Color color);

// Reaches the window's edge wherever it touches the canvas's.
Image& Backdrop(Object& parent, Box box, ImageStyle style);

// A card that keeps touches from what lies behind it.
Image& Panel(Object& parent, std::string_view name, Box box);

// With a box of no size, `{{x, y}}`, the text is aligned on that point.
Text& Label(Object& parent, std::string_view text, Box box, const TextStyle& style = theme::kLabel);
Text& Icon(Object& parent, std::string_view icon, Vec2 centre, float size,
           Color color = theme::kInk);

// A button with nothing on it yet.
Button& Tile(Object& parent, std::string_view name, Box box, Tone tone = Tone::kPlain,
             float radius = theme::kPanelRadius);
Button& IconButton(Object& parent, std::string_view name, std::string_view icon, Vec2 centre,
                   Tone tone = Tone::kPlain, float diameter = theme::kTarget);
// The label is centred, or follows the icon from the left if there is one.
Button& Pill(Object& parent, std::string_view name, std::string_view label, Box box,
             Tone tone = Tone::kPlain, std::string_view icon = {});

// A thin track with a round handle; upright if the box is taller than wide.
Slider& TrackSlider(Object& parent, std::string_view name, Box box, SliderRange range);

// A label with a switch at the right. It starts off; whoever owns the state shows `on` or `off`.
struct Toggle {
  Button& button;
  Text& label;
  Object& on;
  Object& off;
};
Toggle ToggleRow(Object& parent, std::string_view name, std::string_view label, Box box);

}  // namespace motorhum::kit
