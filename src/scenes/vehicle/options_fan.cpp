/*
 * Builds the options fan, the paint button and, for cars, the seat buttons, and wires them to the
 * scene's UI controller. BuildFanMenus creates that controller first, since the functions that
 * fill the panels read it from the scene and add to its links. Each option of the controller's row
 * picks an entry in a table of looks, whose function fills a row of tiles beside the option's
 * button. Ticks either follow a test given here or are left in the scene's links for other code to
 * show.
 */
#include "scenes/vehicle/options_fan.h"

#include <cstddef>
#include <string>

#include "controls/option_element.h"
#include "controls/vehicle_ui_controller.h"
#include "core/audio_controller.h"
#include "presentation/vehicle_camera_view_change.h"
#include "presentation/vehicle_camera_zoom.h"
#include "scenes/vehicle/cockpit.h"
#include "scenes/vehicle/every_frame.h"
#include "scenes/vehicle/layout.h"
#include "scenes/vehicle/paint_panel.h"
#include "scenes/vehicle/tiles.h"
#include "scenes/vehicle/vehicle_scene.h"

namespace motorhum {
namespace {

using layout::kCell;

// The tiles of one option's panel, from left to right. The card grows to hold them.
class TileRow {
 public:
  // The row only lays things out: the tiles belong to the panel, so the row itself can go once it
  // is filled.
  explicit TileRow(Object& panel) : panel_(panel), card_(kit::Panel(panel, "card", {})) {
    card_.style.radius = layout::kTileRadius;
  }

  // Call it in the order the tiles should stand. The panel's origin is the right edge of the
  // option's button, so after one tile of a cell the card is two cells wide and centred on 0, from
  // the button's left edge to the tile's right edge.
  MenuTile Add(std::string_view name, std::string_view icon, std::string_view label,
               float width = kCell) {
    right_ += width;
    // The card begins behind the option's own button, and so looks drawn out of it.
    card_.transform().position.x = (right_ - kCell) / 2;
    Rect::Of(card_.object()).size = {right_ + kCell, kCell};
    return AddTile(panel_, name, icon, label, {{right_ - width / 2, 0}, {width, kCell}});
  }

 private:
  Object& panel_;
  Image& card_;
  float right_ = 0;
};

constexpr float kWideTile = 1.5F * kCell;

// `links.exhausts` needs an entry at the same index for each of the vehicle's exhausts. The tick
// joins that entry's parts, so it shows and hides with whatever else belongs to the choice.
void FillExhausts(VehicleScene& scene, TileRow& row) {
  for (std::size_t i = 0; i < scene.vehicle.exhausts.size(); ++i) {
    const ExhaustChoice& choice = scene.vehicle.exhausts[i];
    scene.links.exhausts[i].parts.push_back(
        &AddTick(row.Add(choice.widget, icon::kSound, choice.label).button));
  }
}

void AddBlower(VehicleScene& scene, TileRow& row, std::string_view name, std::string_view label,
               float width) {
  AddBlowerTick(row.Add(name, icon::kTurbo, label, width).button, scene.run);
}

void FillPops(VehicleScene& scene, TileRow& row) {
  VehicleUiController& ui = *scene.ui;
  const VehicleFeatures& features = scene.vehicle.features;
  // Three wide tiles would reach into the area where a finger turns the camera.
  const bool narrow = features.turbo && features.supercharger;
  // Either way the tiles take at most three cells: two at 1.5 each, or three at one each. With the
  // cell behind the button the card is then four cells wide, like the left column.
  const float width = narrow ? kCell : kWideTile;
  const MenuTile sport = row.Add("sport", icon::kFlame, ui.row().indicator.off, width);
  // The accented flame lies exactly over the plain one, at the same place and size. The controller
  // gets both, and the label, to switch between the on and off looks.
  Text& lit = kit::Icon(sport.button.object(), icon::kFlame, sport.icon.transform().position,
                        sport.icon.style.size, theme::kAccent);
  ui.links.exhaustPopOn = &lit.object();
  ui.links.exhaustPopOff = &sport.icon.object();
  ui.links.exhaustPopText = &sport.label;
  sport.button.on_click.Bind(ui, &VehicleUiController::OnPressedExhaustPop);
  scene.links.PopsCrackles1Tick = &AddTick(sport.button);

  if (features.turbo) AddBlower(scene, row, "turbo", "Turbo", width);
  if (features.supercharger) {
    // The shorter word is for the narrow tile, which is one cell wide instead of one and a half.
    AddBlower(scene, row, "supercharger", narrow ? "Blower" : "Supercharger", width);
  }
}

// A press goes to the UI controller and, where the scene has a view change, to that as well; the
// pointer may be null, hence the test. The tick reads the console camera itself, so it stays right
// when the view is changed from elsewhere.
void BindView(VehicleScene& scene, Button& button, bool console) {
  button.on_click.Bind(
      *scene.ui, console ? &VehicleUiController::ConsoleView : &VehicleUiController::DefaultView);
  if (scene.view_change) {
    button.on_click.Bind(*scene.view_change, console ? &VehicleCameraViewChange::ConsoleView
                                                     : &VehicleCameraViewChange::DefaultView);
  }
  AddTick(button,
          [&camera = scene.stage.console_camera, console] { return camera.shown() == console; });
}

void FillViews(VehicleScene& scene, TileRow& row) {
  BindView(scene, row.Add("default-view", icon::kBike, "Outside", kWideTile).button, false);
  BindView(scene, row.Add("console-view", icon::kGauge, "Console", kWideTile).button, true);
}

void FillLocations(VehicleScene& scene, TileRow& row) {
  LocationLinks& places = scene.links.locations;
  places.GarageView.push_back(&AddTick(row.Add("garage", icon::kGarage, "Garage").button));
  places.RoadView.push_back(&AddTick(row.Add("road", icon::kRoad, "Road").button));
  places.TunnelView.push_back(&AddTick(row.Add("tunnel", icon::kTunnel, "Tunnel").button));
}

// Both bodies are nodes of one model. Their links must be set before the buttons are made, because
// each tick's test copies the pointer at that moment.
void FillBodies(VehicleScene& scene, TileRow& row) {
  VehicleUiController& ui = *scene.ui;
  ui.links.mustang500 = &scene.stage.model.NodeNamed("body-gt500");
  ui.links.mustang350 = &scene.stage.model.NodeNamed("body-gt350");
  ui.links.warningCg = &BuildWarning(scene.canvas, "Stop the engine to change the car");

  Button& gt500 = row.Add("gt500", icon::kCar, "GT500").button;
  gt500.on_click.Bind(ui, &VehicleUiController::OnPressedV8GT);
  // Follows the node and not the press, so a press that leaves the body as it was leaves the tick
  // as it was too.
  AddTick(gt500, [body = ui.links.mustang500] { return body->shown(); });
  Button& gt350 = row.Add("set-2", icon::kCar, "GT350").button;
  gt350.on_click.Bind(ui, &VehicleUiController::OnPressedV8GT350);
  AddTick(gt350, [body = ui.links.mustang350] { return body->shown(); });
  scene.links.PopsCrackles1Tick = &AddTick(row.Add("sport", icon::kFlame, "Sport").button);
}

// Sport's tick is the one that other code drives through the links. Normal's is defined as its
// opposite, so the two cannot drift apart.
void FillDriveModes(VehicleScene& scene, TileRow& row) {
  Button& normal = row.Add("normal", icon::kCar, "Normal").button;
  Object& sport = AddTick(row.Add("sport", icon::kFlame, "Sport").button);
  scene.links.PopsCrackles1Tick = &sport;
  AddTick(normal, [&sport] { return !sport.shown(); });
}

// How one kind of option looks in the fan, and the function that puts the tiles in its panel.
struct OptionLook {
  std::string_view widget;
  std::string_view icon;
  std::string_view label;
  void (*fill)(VehicleScene&, TileRow&);
};

// By OptionKind.
constexpr OptionLook kOptionLooks[] = {
    {"option-exhaust", icon::kExhaust, "Exhaust", FillExhausts},
    {"option-pops", icon::kFlame, "Pops", FillPops},
    {"option-view", icon::kCamera, "View", FillViews},
    {"option-location", icon::kPlace, "Place", FillLocations},
    {"option-customize", icon::kWrench, "Model", FillBodies},
    {"option-drive-mode", icon::kBolt, "Drive", FillDriveModes},
};

// The panel is made before the button, so that the card lies behind it. The button travels between
// the place of the "options" button and its own, and the panel between a point `kLeft` to the left
// and its open place at the button's right edge.
OptionElement& AddOption(VehicleScene& scene, Object& fan, const OptionLook& look, Vec2 place) {
  Object& option = kit::Group(fan, "option");
  Object& panel = kit::Group(option, "panel");
  TileRow row(panel);
  look.fill(scene, row);

  Button& button =
      kit::Tile(option, look.widget, {{}, Vec2{kCell}}, kit::Tone::kPlain, layout::kTileRadius);
  Image& highlight = kit::Shape(
      button.object(), {{}, Vec2{kCell}},
      {.color = Mix(theme::kBackground, theme::kAccent, 0.42F), .radius = layout::kTileRadius});
  AddTileFace(button, look.icon, look.label);

  const Vec3 open{place.x + kCell / 2, place.y, 0};
  auto& element = option.Add<OptionElement>(
      scene.run,
      Sliding{button.object().Add<CanvasGroup>(), Vec3{layout::kOptions, 0}, Vec3{place, 0}},
      Sliding{panel.Add<CanvasGroup>(), open - Vec3{layout::kLeft, 0, 0}, open}, highlight);
  button.on_click.Bind(element, &OptionElement::OnPressedButton);
  return element;
}

// The fan and the paint panel have the same place, so opening either closes the other.
void AddMenuButtons(VehicleScene& scene, Object& fan, Object& paint) {
  // The handlers below outlive this call. What they capture by reference are the UI controller,
  // the fan, the panel and the run state themselves, not locals of this function.
  VehicleUiController& ui = *scene.ui;
  const auto add = [&](std::string_view name, std::string_view icon, std::string_view label,
                       Vec2 place) -> Button& {
    return AddTile(scene.canvas, name, icon, label, {place, Vec2{kCell}}, kit::Tone::kPlain).button;
  };
  Button& options = add("options", icon::kOptions, "Options", layout::kOptions);
  // The fan has to be shown again here because the paint button hides it. It is shown before the
  // controller is told, so that the options open in a visible fan.
  options.on_click.Bind([&] {
    paint.Hide();
    fan.Show();
    ui.OnPressedOption();
  });
  AddTick(options, [&ui] { return ui.isSelected(); });

  Button& palette = add("paint", icon::kPalette, "Paint", layout::kPaint);
  // An open fan is closed through the controller, so that its selected state and the tick on
  // "options" go back too; hiding the group alone would leave both set. The click is played here
  // only if that path is not taken.
  palette.on_click.Bind([&, &run = scene.run] {
    if (ui.isSelected()) {
      ui.OnPressedOption();
    } else {
      PlayClick(run, Click::kOptionTap);
    }
    fan.Hide();
    paint.SetShown(!paint.shown());
  });
  AddTick(palette, [&paint] { return paint.shown(); });
}

// A car's fan has no option for the views. Of these two buttons, the one that leads to the other
// view shows.
void AddSeatButtons(VehicleScene& scene) {
  // Both buttons stand on the same spot. Each has two handlers, one for the sound and one for the
  // view, and needs `scene.view_change` not to be null, which BuildFanMenus checks.
  const auto add = [&](std::string_view name, std::string_view icon, std::string_view label,
                       void (VehicleCameraViewChange::*handler)()) -> Object& {
    Button& button =
        AddTile(scene.canvas, name, icon, label, {layout::kSeat, Vec2{kCell}}, kit::Tone::kPlain)
            .button;
    button.on_click.Bind([&run = scene.run] { PlayClick(run, Click::kOptionSelected); });
    button.on_click.Bind(*scene.view_change, handler);
    return button.object();
  };
  Object& in = add("console-view", icon::kGauge, "Get in", &VehicleCameraViewChange::ConsoleView);
  Object& out = add("default-view", icon::kCar, "Get out", &VehicleCameraViewChange::DefaultView);
  out.Hide();
  // Shows one of the two from the camera's state in every frame, so they stay right however the
  // view was changed. It is added to the canvas, not to a button that it may hide.
  scene.canvas.Add<EveryFrame>([&in, &out, &camera = scene.stage.console_camera] {
    in.SetShown(!camera.shown());
    out.SetShown(camera.shown());
  });
}

}  // namespace

void BuildFanMenus(VehicleScene& scene) {
  auto& ui = scene.canvas.Add<VehicleUiController>(UiRow::Named(scene.vehicle.cast.ui), scene.run,
                                                   scene.engine_state);
  // Must be set before any panel is filled: the option functions and the paint pages go through
  // this pointer, and the paint pages take null to mean a scene without these menus.
  scene.ui = &ui;
  // Replaces the links as a whole, so it has to come before the steps below that add the options,
  // bodies, sport icons and colour picker; done later, it would wipe them.
  ui.links = {.camera = &scene.stage.orbit,
              .carMaterial = &scene.stage.body,
              .defaultColor = scene.vehicle.default_color,
              .defaultCam = &scene.stage.orbit.object(),
              .consoleCam = &scene.stage.console_camera};
  scene.On("back").Bind(ui, &VehicleUiController::OnPressedBackButton);

  Object& fan = kit::Group(scene.canvas, "fan");
  Vec2 place = layout::kOptions;
  for (const FanOption& option : ui.row().options) {
    place.y -= layout::kPitch;
    // The kind is used as the index, so the table of looks must keep the order of OptionKind and
    // have an entry for each kind a row can name.
    ui.links.options.push_back(
        &AddOption(scene, fan, kOptionLooks[static_cast<int>(option.kind)], place));
  }
  // The paint panel is built after the controller and its links, which its pages use, and is
  // handed over hidden.
  AddMenuButtons(scene, fan, BuildPaintPanel(scene));
  if (scene.view_change && !scene.vehicle.is_bike()) AddSeatButtons(scene);
}

}  // namespace motorhum
