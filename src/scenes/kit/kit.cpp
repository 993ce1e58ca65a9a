/*
 * Builds the screens' widgets out of a few nested helpers: a group gives a place, a box adds a
 * size, and shapes, labels and tiles add what is seen or pressed. The larger widgets are made of
 * these, so colours, borders and the disabled look are settled in one spot. Positions are always
 * those of a box's centre, relative to the parent. What comes back is a reference to a component
 * or object that the parent's tree holds, and the caller binds its events.
 */
#include "scenes/kit/kit.h"

#include <string>
#include <utility>

namespace motorhum::kit {
namespace {

constexpr Color kWhite;
constexpr float kDisabledAlpha = 0.35F;
constexpr float kIconShare = 0.46F;  // of a round button's diameter

// The size lives in a Rect, which makes this the base of whatever has an extent; a plain Group has
// none.
Object& Boxed(Object& parent, std::string_view name, Box box) {
  Object& object = Group(parent, name, box.centre);
  object.Add<Rect>(box.size);
  return object;
}

StateColors ColorsOf(Tone tone) {
  // Three tenths of the way from the control colour to the accent, for a selected button that
  // should stay quieter than an accent one.
  const Color wash = Mix(theme::kControl, theme::kAccent, 0.3F);
  const auto lit = [](Color ground, Color selected) {
    return StateColors{.normal = ground,
                       .highlighted = Mix(ground, kWhite, 0.1F),
                       .pressed = Mix(ground, kWhite, 0.24F),
                       .selected = selected,
                       .disabled = ground};
  };
  switch (tone) {
    case Tone::kPlain:
      return lit(theme::kControl, wash);
    case Tone::kQuiet:
      // Nothing is seen at rest; as the colour beneath is white, mixing in more white does not
      // change its hue.
      return lit(kWhite.WithAlpha(0), wash);
    case Tone::kAccent:
      return lit(theme::kAccent, theme::kAccent);
    case Tone::kRed:
      return lit(theme::kRed, theme::kRed);
  }
  // Reached only by a value that has no case above.
  return {};
}

Color InkOn(Tone tone) { return tone == Tone::kAccent ? theme::kBackground : theme::kInk; }

// One face of a toggle's switch; the knob lies towards `side`, -1 or 1.
Object& Switch(Object& row, Vec2 centre, float side, Color track, Color knob) {
  Object& face = Shape(row, {centre, {76, 42}}, {.color = track, .radius = kFullyRound}).object();
  // Half of the 76 wide track is 38, and the 30 wide knob reaches 17 + 15 = 32, which leaves 6 at
  // the end, just as (42 - 30) / 2 leaves above and below.
  Disc(face, {side * 17, 0}, 30, knob);
  return face;
}

}  // namespace

Object& Screen(World& world, std::string_view name) {
  Object& screen = world.AddObject(std::string(name));
  screen.Add<Canvas>();
  return screen;
}

Object& Group(Object& parent, std::string_view name, Vec2 position) {
  Object& group = parent.AddChild(std::string(name));
  group.transform().position = Vec3(position, 0);
  return group;
}

Image& Shape(Object& parent, Box box, ImageStyle style) {
  return Boxed(parent, "shape", box).Add<Image>(std::move(style));
}

Image& Disc(Object& parent, Vec2 centre, float diameter, Color color) {
  return Shape(parent, {centre, Vec2{diameter}}, {.color = color, .radius = kFullyRound});
}

Image& Backdrop(Object& parent, Box box, ImageStyle style) {
  Image& image = Shape(parent, box, std::move(style));
  Rect::Of(image.object()).bleeds = true;
  return image;
}

Image& Panel(Object& parent, std::string_view name, Box box) {
  Object& panel = Boxed(parent, name, box);
  // Keeps a touch on the panel's empty parts from reaching what lies behind it.
  Rect::Of(panel).blocks_touches = true;
  return panel.Add<Image>(ImageStyle{.color = theme::kPanel,
                                     .radius = theme::kPanelRadius,
                                     .border = theme::kHairlineWidth,
                                     .border_color = theme::kHairline});
}

Text& Label(Object& parent, std::string_view text, Box box, const TextStyle& style) {
  return Boxed(parent, "label", box).Add<Text>(std::string(text), style);
}

Text& Icon(Object& parent, std::string_view icon, Vec2 centre, float size, Color color) {
  // The box has a centre but no size; the font's size alone decides how large the icon is.
  return Label(parent, icon, {centre}, {.font = Font::kIcons, .size = size, .color = color});
}

Button& Tile(Object& parent, std::string_view name, Box box, Tone tone, float radius) {
  Object& tile = Boxed(parent, name, box);
  auto& button = tile.Add<Button>();
  button.colors = ColorsOf(tone);
  button.disabled_alpha = kDisabledAlpha;
  // The image is given no colour of its own: the tone comes through the tint, which is set to the
  // normal colour below so that the tile looks right before any change of state.
  button.target =
      &tile.Add<Image>(ImageStyle{.radius = radius,
                                  .border = tone == Tone::kPlain ? theme::kHairlineWidth : 0,
                                  .border_color = theme::kHairline});
  button.target->tint = button.colors.normal;
  return button;
}

Button& IconButton(Object& parent, std::string_view name, std::string_view icon, Vec2 centre,
                   Tone tone, float diameter) {
  Button& button = Tile(parent, name, {centre, Vec2{diameter}}, tone, kFullyRound);
  Icon(button.object(), icon, {}, diameter * kIconShare, InkOn(tone));
  return button;
}

Button& Pill(Object& parent, std::string_view name, std::string_view label, Box box, Tone tone,
             std::string_view icon) {
  Button& button = Tile(parent, name, box, tone, kFullyRound);
  const TextStyle style = theme::kLabel.Colored(InkOn(tone));
  if (icon.empty()) {
    Label(button.object(), label, {}, style);
  } else {
    // For a width of 320 this is -160: the icon's centre is at -108 and the text begins at -72,
    // whatever its length.
    const float left = -box.size.x / 2;
    Icon(button.object(), icon, {left + 52, 0}, 38, InkOn(tone));
    Label(button.object(), label, {{left + 88, 0}}, style.Left());
  }
  return button;
}

Slider& TrackSlider(Object& parent, std::string_view name, Box box, SliderRange range) {
  constexpr float kThickness = 10;
  constexpr float kHandle = 44;
  // The longer side sets the direction, and a square box counts as horizontal.
  const bool upright = box.size.y > box.size.x;
  const Box track{{}, upright ? Vec2{kThickness, box.size.y} : Vec2{box.size.x, kThickness}};

  Object& object = Boxed(parent, name, box);
  auto& slider = object.Add<Slider>(range, upright ? Axis::kVertical : Axis::kHorizontal);
  Shape(object, track, {.color = theme::kTrack, .radius = kFullyRound});
  // Lies on the same box as the dim track and is filled from the bottom or from the left, so the
  // part already covered by the handle shows in the accent colour.
  Image& fill = Shape(
      object, track,
      {.color = theme::kAccent, .radius = kFullyRound, .fill = upright ? Fill::kUp : Fill::kRight});
  slider.target = &Disc(object, {}, kHandle, kWhite);
  slider.colors = {.normal = Mix(theme::kInk, theme::kMuted, 0.2F),
                   .highlighted = kWhite,
                   .pressed = theme::kAccent,
                   .disabled = theme::kMuted};
  slider.SetParts(&slider.target->object(), &fill, kHandle / 2);
  return slider;
}

Toggle ToggleRow(Object& parent, std::string_view name, std::string_view label, Box box) {
  Button& button = Tile(parent, name, box, Tone::kQuiet, 20);
  Object& row = button.object();
  const float edge = box.size.x / 2 - 24;
  // 38 is half the switch's width, so its right end lies at `edge`, 24 inside the row. A row 400
  // wide has its edge at 176 and its switch from 100 to 176.
  const Vec2 place{edge - 38, 0};
  const Toggle toggle{.button = button,
                      .label = Label(row, label, {{-edge, 0}}, theme::kLabel.Left()),
                      .on = Switch(row, place, 1, theme::kAccent, theme::kBackground),
                      .off = Switch(row, place, -1, theme::kTrack, theme::kMuted)};
  // Both faces lie on the same spot, so one must be hidden at any time. A new toggle shows off;
  // whoever changes it has to swap the two.
  toggle.on.Hide();
  return toggle;
}

}  // namespace motorhum::kit
