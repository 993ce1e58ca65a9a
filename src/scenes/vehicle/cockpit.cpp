/*
 * Builds the controls and readouts that lie over a vehicle's scene. BuildCockpit runs the builders
 * in turn on one canvas; several of them leave pointers in `scene.links` to what the engine's
 * controller shows, hides or writes to, and buttons that get no handler here can be found by name.
 * The tachometer comes before the view switch, which takes it as an argument, and the Classic
 * menus of a vehicle with a console view need that switch in place. The throttle, title and
 * warning can be built on their own, and BuildCockpit leaves the throttle to its caller.
 */
#include "scenes/vehicle/cockpit.h"

#include "controls/warning_note.h"
#include "core/settings.h"
#include "presentation/animated_arrow_script.h"
#include "presentation/vehicle_camera_view_change.h"
#include "presentation/vehicle_camera_zoom.h"
#include "presentation/vehicle_rotate.h"
#include "scenes/vehicle/console_display.h"
#include "scenes/vehicle/every_frame.h"
#include "scenes/vehicle/layout.h"
#include "scenes/vehicle/tachometer.h"
#include "scenes/vehicle/tiles.h"
#include "scenes/vehicle/vehicle_scene.h"

namespace motorhum {
namespace {

using kit::Box;
using layout::kCell;

// A Box is a centre and a size, with y upwards: the key spans x 28 to 156 and the start button 188
// to 348.
constexpr Box kKey{{92, 104}, Vec2{128}};
constexpr Box kStart{{268, 104}, Vec2{160}};
constexpr Box kThrottle{{1828, 440}, {128, 800}};
constexpr Box kClutch{{1700, 250}, {kCell, 420}};
constexpr Box kGears{{1572, 250}, {136, 420}};
constexpr float kLeverRadius = 30;
constexpr Vec2 kTachometerFoot{960, 112};  // just above the banner
constexpr float kLargeTachometer = 1.3F;
constexpr Box kSettingsWindow{{layout::kRightColumn, 812}, {layout::kRightColumnWidth, 280}};

Box Grown(Box box, float margin) { return {box.centre, box.size + 2 * margin}; }

Image& Ring(Object& parent, Box box, Color color, float width) {
  return kit::Shape(parent, box, {.color = color, .radius = kFullyRound, .stroke = width});
}

// A wide upright slider that a thumb finds without looking.
Slider& Lever(Object& canvas, std::string_view name, std::string_view caption, Box box, float top) {
  constexpr float kGripHeight = 76;
  Object& track = kit::Panel(canvas, name, box).object();
  Rect::Of(track).image->style.radius = kLeverRadius;
  auto& slider = track.Add<Slider>(SliderRange{0, top}, Axis::kVertical);
  // Inset by 6 on each side; the radius is 6 smaller too, which keeps its corners parallel to the
  // track's.
  Image& fill = kit::Shape(track, {{}, box.size - 12.F},
                           {.color = theme::kAccent.WithAlpha(0.1F),
                            .gradient = Gradient::kUp,
                            .color_to = theme::kAccent.WithAlpha(0.9F),
                            .radius = kLeverRadius - 6,
                            .fill = Fill::kUp});
  constexpr float kMarkSpacing = 70;
  // `y` counts from the foot of the track and is shifted by half the height, since places are
  // taken from the centre. The throttle, 800 high, gets ten marks, from 116 to 746; the clutch,
  // 420 high, gets four, from 116 to 326.
  for (float y = kGripHeight + 40; y < box.size.y - 30; y += kMarkSpacing) {
    kit::Shape(track, {{0, y - box.size.y / 2}, {box.size.x * 0.25F, 3}},
               {.color = theme::kTrack, .radius = 2});
  }
  slider.target =
      &kit::Shape(track, {{}, {box.size.x - 12, kGripHeight}}, {.radius = kLeverRadius - 6});
  slider.colors = {.normal = Mix(theme::kInk, theme::kMuted, 0.2F), .pressed = theme::kAccent};
  for (const float y : {-12.F, 0.F, 12.F}) {
    kit::Shape(slider.target->object(), {{0, y}, {44, 4}},
               {.color = theme::kBackground.WithAlpha(0.55F), .radius = 2});
  }
  slider.SetParts(&slider.target->object(), &fill, kGripHeight / 2 + 6);
  // The caption has a ground of its own, for a lamp may pass behind it.
  Image& tag = kit::Shape(track, {{0, box.size.y / 2 + 28}, {box.size.x, 28}},
                          {.color = theme::kPanel, .radius = kFullyRound});
  kit::Label(tag.object(), caption, {}, theme::kCaption.Sized(16).Colored(theme::kInk));
  return slider;
}

void BuildIgnition(Object& canvas, IgnitionLinks& links) {
  Object& key = kit::Tile(canvas, "key", kKey, kit::Tone::kPlain, kFullyRound).object();
  // Two pictures of the key share the tile. The turned key is a child of the ring, so showing
  // IgnitionKeyOn brings up both.
  links.IgnitionKeyOff = &kit::Icon(key, icon::kKey, {}, 60).object();
  links.IgnitionKeyOn = &Ring(key, {{}, kKey.size}, theme::kAccent, 4).object();
  kit::Icon(*links.IgnitionKeyOn, icon::kKey, {}, 60, theme::kAccent)
      .transform()
      .Rotate(kAxisZ, -90);

  Object& lamp = kit::Group(canvas, "start-lamp", kStart.centre);
  kit::Shape(lamp, {{}, Grown(kStart, 8).size},
             {.color = theme::kRed.WithAlpha(0.7F), .radius = kFullyRound, .softness = 40});
  links.RedButtonOn = &lamp;
  Object& start = kit::Tile(canvas, "start", kStart, kit::Tone::kRed, kFullyRound).object();
  // Draws the same words twice over, one face at full size and one at 0.93 and fainter, so that a
  // press can be shown by swapping one object for the other.
  const auto face = [&start](float scale, float ink) {
    Object& ring = Ring(start, {{}, kStart.size - 18.F}, theme::kInk.WithAlpha(0.35F), 2).object();
    ring.transform().scale = Vec3{scale};
    const TextStyle style = theme::kCaption.Colored(theme::kInk.WithAlpha(ink));
    kit::Label(ring, "START", {{0, 13}}, style.Sized(27));
    kit::Label(ring, "STOP", {{0, -21}}, style.Sized(19));
    return &ring;
  };
  links.StartStopButton = face(1, 1);
  links.StartStopButtonPressed = face(0.93F, 0.8F);
}

void BuildGears(Object& canvas, bool has_launch, ControllerLinks& links) {
  Lever(canvas, "clutch", "CLUTCH", kClutch, 100);
  Image& card = kit::Panel(canvas, "gears", kGears);
  card.style.radius = kLeverRadius;
  Object& gears = card.object();
  const auto tile = [&gears](std::string_view name, std::string_view icon, std::string_view label,
                             float y) {
    AddTile(gears, name, icon, label, {{0, y}, {kGears.size.x - 12, kCell}}, kit::Tone::kPlain);
  };
  tile("gear-up", icon::kUp, "Up", 156);
  // With a launch tile the readouts move up by 50, to 68 and 32, and "gear-down" moves from -156
  // to -52 to leave the foot of the card free. Without one they sit at 18 and -18, midway between
  // the two tiles.
  const float readouts = has_launch ? 50 : 0;
  links.GearText = &kit::Label(gears, "", {{0, readouts + 18}}, theme::kTitle.Sized(30));
  links.SpeedText = &kit::Label(gears, "", {{0, readouts - 18}}, theme::kBody.Sized(17));
  tile("gear-down", icon::kDown, "Down", has_launch ? -52 : -156);
  if (has_launch) tile("launch", icon::kFlag, "Launch", -156);
}

Object& BuildTachometer(VehicleScene& scene) {
  Object& foot = kit::Group(scene.canvas, "tachometer", kTachometerFoot);
  const Vec2 size = Tachometer::SizeOf(Tachometer::Face::kWhole);
  // Raised by half its height, the card stands on the foot's origin, so scaling the foot makes it
  // grow upwards and to both sides while its lower edge stays put.
  Object& card = kit::Shape(foot, {{0, size.y / 2}, size},
                            {.color = theme::kPanel.WithAlpha(0.9F),
                             .radius = 36,
                             .border = theme::kHairlineWidth,
                             .border_color = theme::kHairline})
                     .object();
  card.Add<Tachometer>(scene.vehicle.tachometer, scene.links.gauge);

  // Called twice for the same place: once for a dim lamp that stays, and once for a bright one
  // that comes and goes.
  const auto neutral = [](Object& parent, Color color) -> Object& {
    Object& lamp =
        kit::Shape(parent, {{-176, -52}, {46, 46}}, {.color = color, .radius = 12, .stroke = 2.5F})
            .object();
    kit::Label(lamp, "N", {}, theme::kTitle.Sized(28).Colored(color));
    return lamp;
  };
  neutral(card, theme::kTrack);
  // The key powers the lamp, and a gear puts it out.
  Object& powered = kit::Group(card, "neutral-lamp");
  scene.links.ignition.NeutralButtonOn = &powered;
  // The bright lamp needs two things: its parent is in the controller's hands through the links,
  // and this check adds that the gear is 0.
  powered.Add<EveryFrame>([&lit = neutral(powered, theme::kAccent), &engine = scene.engine_state] {
    lit.SetShown(engine.gear == 0);
  });

  // The controller moves a marker between its two places; the card only grows, clear of the levers.
  Object& marker = scene.canvas.AddChild("RPMConsole1");
  scene.links.RPMConsole1 = &marker;
  foot.Add<EveryFrame>([&foot, &marker] {
    // Reads just the marker's scale and turns it into one of two sizes: 1.2 gives 1.3, while 1.1
    // or less gives 1.
    foot.transform().scale = Vec3{marker.transform().scale.x > 1.1F ? kLargeTachometer : 1};
  });
  return foot;
}

Settings& BuildSettingsWindow(Object& canvas, RunState& run) {
  Object& window = kit::Panel(canvas, "settings-window", kSettingsWindow).object();
  window.Hide();
  auto& settings = canvas.Add<Settings>(run, window);
  const auto row = [&window](std::string_view name, std::string_view label, float y,
                             SliderRange range) -> Slider& {
    const float width = kSettingsWindow.size.x - 40;
    kit::Label(window, label, {{-width / 2, y + 52}}, theme::kLabel.Sized(22).Left());
    return kit::TrackSlider(window, name, {{0, y}, {width, kCell}}, range);
  };
  // The slider presents the low-pass cutoff as brightness: the higher it is, the more treble gets
  // through. It starts from the value now in the settings.
  row("low-pass", "Brightness", 50, {500, 22000, run.settings.lowpasscutoffreq})
      .on_value_changed.Bind(settings, &Settings::Slidervalue1);
  row("turbo-volume", "Turbo volume", -84, {0, 1, run.settings.turbovol})
      .on_value_changed.Bind(settings, &Settings::Slidervalue2);
  return settings;
}

// From the top right corner leftwards.
void BuildToolbar(VehicleScene& scene) {
  // Starts one pitch too far right, since `tool` steps left before it places. The first tile lands
  // at x 1844, and a tile that a vehicle lacks leaves no gap.
  Vec2 place{kThrottle.centre.x + 16 + layout::kPitch, layout::kTopRow};
  const auto tool = [&](std::string_view name, std::string_view icon,
                        std::string_view label) -> Button& {
    place.x -= layout::kPitch;
    return AddTile(scene.canvas, name, icon, label, {place, Vec2{kCell}}, kit::Tone::kPlain).button;
  };
  if (scene.stage.orbit.visible()) {
    tool("exhaust-view", icon::kCamera, "Pipes")
        .on_click.Bind(scene.stage.orbit, &VehicleCameraZoom::ExhaustViewCamera);
  }
  tool("rev-counter", icon::kGauge, "Dial");
  if (VehicleRotate* turntable = scene.stage.turntable) {
    Button& button = tool("turntable", icon::kTurn, "Turn");
    button.on_click.Bind(*turntable, &VehicleRotate::RotatefromTouch);
    AddTick(button, [turntable] { return turntable->switched_on(); });
  }
  if (scene.vehicle.features.settings_window) {
    Button& button = tool("settings", icon::kSettings, "Sound");
    button.on_click.Bind(BuildSettingsWindow(scene.canvas, scene.run),
                         &Settings::SettingsWindowOnOff);
    AddTick(button, [&values = scene.run.settings] { return values.iSettingWindow == 1; });
  }
}

Hint BuildHint(Object& canvas, std::string_view name, std::string_view text, Box bubble,
               Box control, float radius) {
  Object& hint = kit::Group(canvas, name);
  Object& words = kit::Shape(hint, bubble, {.color = theme::kAccent, .radius = 20}).object();
  kit::Label(words, text, {}, theme::kTitle.Sized(26).Colored(theme::kBackground));
  // The bubble's point is on the side that faces the control.
  const Vec2 towards = control.centre - bubble.centre;
  const Vec2 half = bubble.size / 2.F;
  // Caters for a control to the right of the bubble or below it. The key gives towards.x = -92,
  // which is not beyond half.x = 152, so its point sits at (-92, -26) on the lower edge. A control
  // past the right edge gets the middle of that side.
  const Vec2 point = towards.x > half.x ? Vec2{half.x, 0} : Vec2{towards.x, -half.y};
  kit::Shape(words, {point, {22, 22}}, {.color = theme::kAccent, .radius = 3})
      .transform()
      .Rotate(kAxisZ, 45);
  Object& ring =
      kit::Shape(hint, Grown(control, 10), {.color = theme::kAccent, .radius = radius, .stroke = 5})
          .object();
  words.Hide();
  ring.Hide();
  return {words, ring};
}

void BuildHints(VehicleScene& scene) {
  Object& canvas = scene.canvas;
  // Serves the key and the start button alike; the bubble's point tells them apart, at x -92 for
  // one and 84 for the other.
  const Box above_ignition{{184, 232}, {304, 52}};
  const Box beside_throttle{{layout::kRightColumn - 4, 590}, {layout::kRightColumnWidth - 8, 100}};
  const Hint key = BuildHint(canvas, "hint-key", "Turn the key", above_ignition, kKey, kFullyRound);
  const Hint start =
      BuildHint(canvas, "hint-start", "Press start", above_ignition, kStart, kFullyRound);
  const Hint throttle = BuildHint(canvas, "hint-throttle", "Drag up to rev,\nstab to blip",
                                  beside_throttle, kThrottle, 42);
  canvas.Add<AnimatedArrowScript>(scene.vehicle.cast.hints, scene.run, key, start, throttle);
}

const NoteTiming& ExhaustNoteOf(const Vehicle& vehicle) {
  // The first match wins, so a steady warning outranks a brisk one, and either outranks the kind
  // of vehicle. BuildExhaustWarning keeps the result by reference, so it must last as long as the
  // hook that uses it.
  if (vehicle.features.steady_warning) return kSteadyExhaustNote;
  if (vehicle.features.brisk_warning) return kBriskExhaustNote;
  return vehicle.is_bike() ? kBikeExhaustNote : kCarExhaustNote;
}

void BuildExhaustWarning(VehicleScene& scene) {
  const Vehicle& vehicle = scene.vehicle;
  CanvasGroup& note =
      BuildWarning(scene.canvas, vehicle.is_bike() ? "Stop the engine to change the exhaust"
                                                   : "Let it idle to change the exhaust");
  const NoteTiming& timing = ExhaustNoteOf(vehicle);
  // A Classic scene with an exhaust note of its own clears this hook again in
  // Menus::BindExhaustNote, which therefore has to run later.
  scene.links.show_warning = [&note, &timing] { ShowNote(note, timing); };
}

}  // namespace

Slider& BuildThrottle(Object& canvas, float top) {
  return Lever(canvas, "throttle", "THROTTLE", kThrottle, top);
}

Text& BuildTitle(Object& canvas, std::string_view name, std::string_view line) {
  // Covers y 900 to 1080, clear at the lower edge and darkest at the top.
  kit::Backdrop(canvas, {{960, 990}, {1920, 180}},
                {.color = theme::kBackground.WithAlpha(0),
                 .gradient = Gradient::kUp,
                 .color_to = theme::kBackground.WithAlpha(0.7F)});
  // Dims a lamp that passes behind the words.
  kit::Shape(canvas, {{230, layout::kTopRow + 20}, {620, 220}},
             {.color = theme::kBackground.WithAlpha(0.7F), .radius = kFullyRound, .softness = 140});
  kit::IconButton(canvas, "back", icon::kBack, layout::kBack);
  const Vec2 start = layout::kBack + Vec2{68, 0};
  kit::Label(canvas, name, {start + Vec2{0, 17}}, theme::kTitle.Sized(42).Left());
  return kit::Label(canvas, line, {start - Vec2{0, 26}},
                    theme::kBody.Sized(23).Colored(theme::kInk.WithAlpha(0.75F)).Left());
}

CanvasGroup& BuildWarning(Object& canvas, std::string_view text) {
  Object& note = kit::Panel(canvas, "warning", {{960, layout::kTopRow}, {700, 84}}).object();
  // Touches pass through the note to what lies under it.
  Rect::Of(note).blocks_touches = false;
  kit::Icon(note, icon::kWarning, {-296, 0}, 40, theme::kAccent);
  kit::Label(note, text, {{26, 0}});
  // Sets the height each frame, one pitch lower while the rating prompt is up, so a caller that
  // wants another place has to move the parent.
  note.Add<EveryFrame>([&note, &services = canvas.world().services()] {
    const float room_for_prompt = services.rate_prompt_showing() ? layout::kPitch : 0;
    note.transform().position.y = layout::kTopRow - room_for_prompt;
  });
  // Hidden, and at zero alpha below: a caller has to see to both before the note can be read.
  note.Hide();
  return note.Add<CanvasGroup>(0.F);
}

void BuildCockpit(VehicleScene& scene) {
  const Vehicle& vehicle = scene.vehicle;
  BuildTitle(scene.canvas, vehicle.name, vehicle.engine_line);
  BuildIgnition(scene.canvas, scene.links.ignition);
  if (vehicle.features.gears) BuildGears(scene.canvas, !vehicle.features.no_launch, scene.links);
  Object& tachometer = BuildTachometer(scene);
  BuildToolbar(scene);
  BuildExhaustWarning(scene);
  if (!vehicle.cast.hints.empty()) BuildHints(scene);
  if (vehicle.features.console_view) BuildConsoleDisplay(scene);
  // The Classic menus dereference `view_change` for a vehicle with a console view, so such a
  // vehicle must name a view switch.
  if (!vehicle.cast.view_switch.empty()) {
    scene.view_change = &scene.canvas.Add<VehicleCameraViewChange>(
        vehicle.cast.view_switch, scene.run, scene.stage.orbit.object(), scene.stage.console_camera,
        &tachometer);
  }
}

}  // namespace motorhum
