/*
 * Draws the pieces that the menu screens share: the logo, the masthead, the plain ground, vehicle
 * portraits, and the words of the instructions and about pages. Page content is placed from the
 * page's middle, on a common left edge and with points stepped downward, so that the pages line up
 * with one another. Nothing here binds a handler or keeps state.
 */
#include "scenes/menu/menu_parts.h"

#include <span>
#include <string>

namespace motorhum::menu {
namespace {

constexpr float kPadding = 48;
// The page's origin is its middle, so the words start at minus half its width, plus the padding.
constexpr float kPageLeft = -kPageSize.x / 2 + kPadding;
constexpr float kPageWidth = kPageSize.x - 2 * kPadding;

struct Point {
  std::string_view icon;
  std::string_view title;
  std::string_view detail;
  // For a row that names no colour; of the rows here, the start step alone overrides it.
  Color ground = theme::kControl;
};

constexpr Point kSteps[] = {
    {icon::kKey, "1   Turn the key", "The lamps and the console wake up."},
    {icon::kPower, "2   Press start", "Press it again to switch the engine off.", theme::kRed},
    {icon::kGauge, "3   Work the throttle", "It springs back when you let go."},
};

constexpr Point kTechniques[] = {
    {icon::kSwipeUp, "Drag to rev", "Slide up and hold."},
    {icon::kTap, "Stab to blip", "One sharp tap."},
};

constexpr Point kFeatures[] = {
    {icon::kExhaust, "Change the pipes", "Stock and aftermarket, with pops and bangs."},
    {icon::kPlace, "Change the place", "An open road, a garage or a tunnel."},
    {icon::kPalette, "Change the paint", "Then drag to walk round it, and pinch to zoom."},
};

void AddPoint(Object& page, const Point& point, Vec2 left, Color ink) {
  // The badge is 84 across, so its left edge falls on `left`, and the words at 108 begin 24 beyond
  // it.
  const Vec2 badge = left + Vec2{42, 0};
  kit::Disc(page, badge, 84, point.ground);
  kit::Icon(page, point.icon, badge, 42, ink);
  kit::Label(page, point.title, {left + Vec2{108, 20}}, theme::kLabel.Left());
  kit::Label(page, point.detail, {left + Vec2{108, -21}}, theme::kBody.Sized(26).Left());
}

void AddPoints(Object& page, std::span<const Point> points, float top, Color ink) {
  for (const Point& point : points) {
    AddPoint(page, point, {kPageLeft, top}, ink);
    // 84 of badge and 32 of space: three points from 140 stand at 140, 24 and -92.
    top -= 116;
  }
}

}  // namespace

void Logo(Object& parent, Vec2 centre, float diameter) {
  constexpr float kRest = -135;
  constexpr float kReading = 50;
  Object& logo = kit::Group(parent, "logo", centre);
  // Both arcs start at the rest: the track sweeps 135 + 135 = 270 degrees and the accent 50 + 135
  // = 185.
  const auto arc = [&](Color color, float end) {
    kit::Shape(logo, {{}, Vec2{diameter}},
               {.color = color,
                .radius = kFullyRound,
                .stroke = diameter * 0.1F,
                .fill = Fill::kRadial,
                .arc_start = kRest,
                .arc_sweep = end - kRest,
                .round_caps = true});
  };
  arc(theme::kTrack, -kRest);
  arc(theme::kAccent, kReading);

  Object& needle = kit::Group(logo, "needle");
  // The needle is drawn upright and turned with its group, so it pivots on the logo's centre. The
  // sign is flipped because the arc's angles and turns about z run opposite ways.
  needle.transform().Rotate(kAxisZ, -kReading);
  kit::Shape(needle, {{0, diameter * 0.14F}, diameter * Vec2{0.07F, 0.32F}},
             {.color = theme::kInk, .radius = kFullyRound});
  kit::Disc(needle, {}, diameter * 0.2F, theme::kInk);
}

void Masthead(Object& screen) {
  Logo(screen, kCornerButton, 68);
  kit::Label(screen, "MOTORHUM", {{kColumnLeft, kTopBar}},
             theme::kTitle.Sized(34).With(&TextStyle::tracking, 0.16F).Left());
}

void PlainGround(Object& screen) {
  kit::Backdrop(screen, kit::kWholeCanvas,
                {.color = Mix(theme::kBackground, theme::kMuted, 0.1F),
                 .gradient = Gradient::kUp,
                 .color_to = theme::kBackground});
}

void Portrait(Object& parent, const Vehicle& vehicle, Vec2 centre, float width) {
  // Keeps 16 to 9: a width of 620 gives a height of 348.75.
  kit::Shape(parent, {centre, {width, width * 9 / 16}}, {.picture = std::string(vehicle.tag)});
}

void Heading(Object& page, std::string_view caption, std::string_view title) {
  kit::Label(page, caption, {{kPageLeft, 318}}, theme::kCaption.Colored(theme::kAccent).Left());
  kit::Label(page, title, {{kPageLeft, 262}}, theme::kTitle.Sized(52).Left());
}

void Paragraph(Object& page, std::string_view text, float top) {
  // The width is there to wrap at. Nothing bounds the height, so the caller must leave room below.
  kit::Label(page, text, {{0, top}, {kPageWidth, 0}},
             theme::kBody.With(&TextStyle::line_height, 1.5F).Left().Paragraph());
}

void Instructions(Object& page) {
  Heading(page, "HOW TO PLAY", "Key, start, throttle");
  AddPoints(page, kSteps, 140, theme::kInk);
  kit::Shape(page, {{0, -196}, {kPageWidth, 2}}, {.color = theme::kHairline});
  AddPoint(page, kTechniques[0], {kPageLeft, -286}, theme::kAccent);
  AddPoint(page, kTechniques[1], {30, -286}, theme::kAccent);
}

void About(Object& page) {
  Heading(page, "ABOUT", "Engines, up close");
  // The counts are part of the text and do not follow the vehicle lists.
  Paragraph(page,
            "Motorhum puts ten cars and eight motorbikes under your thumb, from a two-stroke "
            "scooter to a V12. Idle them, blip them, hold them on the limiter. They are at their "
            "best in headphones.",
            190);
  // Three points from -54 end at -286, the same row as the techniques on the instructions page.
  AddPoints(page, kFeatures, -54, theme::kAccent);
}

}  // namespace motorhum::menu
