/*
 * Lays out the tiles of a Classic scene as a column of entries, with the drop-down of each to its
 * right. The steps of LayOut take rows as they are called, so their order is the order down the
 * column. Tiles go into hidden groups, filed in `items_` under the names that the menu scripts
 * use, and the ticks that the engine's controller drives go into the scene's links. Clicks are
 * bound by tile name afterwards. A vehicle with a console view needs `scene.view_change` to exist
 * by then.
 */
#include "scenes/vehicle/classic_tiles.h"

#include <cstddef>
#include <string_view>

#include "presentation/vehicle_camera_view_change.h"
#include "scenes/vehicle/every_frame.h"
#include "scenes/vehicle/layout.h"
#include "scenes/vehicle/paint_panel.h"
#include "scenes/vehicle/tiles.h"
#include "scenes/vehicle/vehicle_scene.h"

namespace motorhum {
namespace {

using enum MenuItem;
using layout::kCell;

constexpr Vec2 kFirstCell{layout::kOptions.x, layout::kOptions.y - layout::kPitch};
constexpr Vec2 kStride{kCell, -layout::kPitch};  // four cells just fill the left column

class Grid {
 public:
  Grid(VehicleScene& scene, const ClassicCast& cast)
      : scene_(scene),
        cast_(cast),
        root_(kit::Group(scene.canvas, "drop-downs")),
        extras_(HiddenGroup(root_)) {}

  ClassicTiles LayOut();

 private:
  static Object& HiddenGroup(Object& parent) {
    Object& group = kit::Group(parent, "group");
    group.Hide();
    return group;
  }

  // The group that the menus know as `item`.
  Object& Item(MenuItem item) {
    // Made on first use and shared after that: the GT350 and Sport tiles, for one, both ask for
    // kGT350Button and land in the same group.
    if (!items_[item]) items_[item] = &HiddenGroup(root_);
    return *items_[item];
  }

  // In the row being filled, or one below it.
  Button& Tile(Object& parent, std::string_view name, std::string_view icon, std::string_view label,
               int column, int below = 0) const {
    // Column 2 of row 1 lies two cells to the right of the options button and two pitches below
    // it, as row 0 is already one pitch down.
    const Vec2 place = kFirstCell + Vec2{column, row_ + below} * kStride;
    return AddTile(parent, name, icon, label, {place, Vec2{kCell}}, kit::Tone::kPlain).button;
  }

  // Begins a row.
  void Entry(MenuItem item, std::string_view name, std::string_view icon, std::string_view label) {
    // Moved on before use, so the first entry, starting from -1, takes row 0. The entry's own tile
    // is filed as the item, not a group around it.
    ++row_;
    items_[item] = &Tile(root_, name, icon, label, 0).object();
    items_[item]->Hide();
  }

  void Exhaust(Object& parent, std::size_t choice, int column, int below = 0);
  void Sport(Object& parent, std::string_view label, int column);

  void AddExhausts();
  void AddControllersOwnExhausts();
  void AddCb400Exhausts();
  void AddDriveModes();
  void AddCustomize();
  void AddBodies();
  void AddViews();
  void AddLocations();
  void AddExtras();
  void AddHelp();
  Object& AddPaint();

  VehicleScene& scene_;
  const ClassicCast& cast_;
  Object& root_;
  Object& extras_;
  MenuItems items_;
  int row_ = -1;
};

void Grid::Exhaust(Object& parent, std::size_t choice, int column, int below) {
  // `choice` indexes the vehicle's list and the links alike, so the two must be in the same order
  // and reach at least that far.
  const ExhaustChoice& exhaust = scene_.vehicle.exhausts[choice];
  scene_.links.exhausts[choice].parts.push_back(
      &AddTick(Tile(parent, exhaust.widget, icon::kSound, exhaust.label, column, below)));
}

void Grid::Sport(Object& parent, std::string_view label, int column) {
  // The links hold one such tick, so a scene can have one tile of this kind; a second call would
  // take the link from the first.
  scene_.links.PopsCrackles1Tick = &AddTick(Tile(parent, "sport", icon::kFlame, label, column));
}

void Grid::AddExhausts() {
  if (cast_.exhausts.empty()) return AddControllersOwnExhausts();
  Entry(kExhaustOptions, "option-exhaust", icon::kExhaust, "Exhaust");
  if (cast_.exhausts == "CB400ExhaustOptions") return AddCb400Exhausts();

  // The two-strokes' menu shows one thing, the Ninja's two and the ZX-10R's three.
  const bool zx10 = cast_.exhausts == "ZX10RExhaustOptions";
  const MenuItem second = cast_.exhausts == "Jawa2sExhaustOptions" ? kStockExhaust : kAkra1Exhaust;
  // Takes the vehicle to list three exhausts. Choices 0, 1 and 2 all go into kStockExhaust for
  // "Jawa2sExhaustOptions" and into three groups for "ZX10RExhaustOptions"; otherwise 0 has one
  // group, and 1 and 2 share a second.
  Exhaust(Item(kStockExhaust), 0, 1);
  Exhaust(Item(second), 1, 2);
  Exhaust(Item(zx10 ? kAkra1CarbonExhaust : second), 2, 3);
  if (zx10) Tile(extras_, "next-exhaust", icon::kRight, "Next", 1, 1);
}

// The choices go with their entry, since nothing but that closes them.
void Grid::AddControllersOwnExhausts() {
  // Entry is not used, because here the item is a group that holds the tile and its choices, and
  // hiding it shuts them together. The row is therefore counted by hand.
  ++row_;
  Object& entry = Item(kExhaustOptions);
  Tile(entry, "exhaust-mode", icon::kExhaust, "Exhaust", 0);
  Object& stock = HiddenGroup(entry);
  Object& akra = HiddenGroup(entry);
  Exhaust(stock, 0, 1);
  Exhaust(akra, 1, 2);
  Exhaust(akra, 2, 3);
  scene_.links.exhausts[0].button = &stock;
  scene_.links.exhausts[1].button = &akra;
}

// Its controller's drop-down holds the BMS silencers alone.
void Grid::AddCb400Exhausts() {
  Tile(Item(kStockExhaust), "exhaust-mode", icon::kDown, "BMS", 1);
  Object& silencers = HiddenGroup(Item(kStockExhaust));
  Exhaust(silencers, 0, 1, 1);
  Exhaust(silencers, 2, 2, 1);
  scene_.links.exhausts[0].button = &silencers;
  Exhaust(Item(kAkra1Exhaust), 1, 2);
}

// The Huracan's menu opens them under one pair of names, and shuts them under another.
void Grid::AddDriveModes() {
  Entry(kExhaustOptions, "option-exhaust", icon::kBolt, "Drive");
  Button& normal = Tile(Item(kNormalMode), "normal", icon::kCar, "Normal", 1);
  Sport(Item(kSportMode), "Sport", 2);
  // Sport comes first, as this copies the pointer that it stores. Normal is then ticked just while
  // Sport is not.
  AddTick(normal, [sport = scene_.links.PopsCrackles1Tick] { return !sport->shown(); });
  items_[kStockExhaust] = items_[kNormalMode];
  items_[kAkra1Exhaust] = items_[kSportMode];
}

// The parts lie over the next entry, which is hidden for as long as they can show.
void Grid::AddCustomize() {
  Entry(kCustomizeButton, "option-customize", icon::kWrench, "Custom");
  Tile(Item(kExhaustsButton), "option-exhaust", icon::kExhaust, "Parts", 1);
  Tile(Item(kPaintButton), "paint", icon::kPalette, "Paint", 2);

  constexpr MenuItem kMustangParts[] = {kRoushButton, kBorla1Button};
  constexpr MenuItem kR34Parts[] = {kStockExhaust, kAft1Exhaust, kTitExhaust};
  // These lists give each exhaust its item by position, so the vehicle may have no more exhausts
  // than the list has items: two for the Mustang's menu, three for the other.
  const MenuItem* parts = cast_.exhausts == "MustangExhaustOptions" ? kMustangParts : kR34Parts;
  int column = 0;
  for (std::size_t i = 0; i < scene_.vehicle.exhausts.size(); ++i) {
    // Starts at column 0 of the row beneath. Three exhausts fill columns 0 to 2, and the turbo
    // then takes column 3, the last of the four.
    Exhaust(Item(parts[i]), i, column++, 1);
  }
  if (scene_.vehicle.features.turbo) {
    AddBlowerTick(Tile(Item(kTurbochargerButton), "turbo", icon::kTurbo, "Turbo", column, 1),
                  scene_.run);
  }
}

void Grid::AddBodies() {
  Entry(kVehicleButton, "option-vehicle", icon::kCar, "Model");
  const auto body = [this](Button& button, std::string_view node) {
    AddTick(button, [&shell = scene_.stage.model.NodeNamed(node)] { return shell.shown(); });
  };
  body(Tile(Item(kGT500Button), "gt500", icon::kCar, "GT500", 1), "body-gt500");
  body(Tile(Item(kGT350Button), "set-2", icon::kCar, "GT350", 2), "body-gt350");
  Sport(Item(kGT350Button), "Sport", 3);
}

// The Corvette's switch has no menu, so there a drop-down of vehicles holds the two views.
void Grid::AddViews() {
  const bool has_menu = cast_.vehicles.empty();
  Entry(has_menu ? kViewOptions : kVehicleButton, "option-view", icon::kCamera, "View");
  // The view switch is handed its two groups directly, at the end. The drop-down of vehicles finds
  // them in the table instead, under the item names of the Mustang's two bodies.
  Object& outside = has_menu ? HiddenGroup(root_) : Item(kGT500Button);
  Object& console = has_menu ? HiddenGroup(root_) : Item(kGT350Button);
  const Object& camera = scene_.stage.console_camera;
  AddTick(Tile(outside, "default-view", scene_.vehicle.is_bike() ? icon::kBike : icon::kCar,
               "Outside", 1),
          [&camera] { return !camera.shown(); });
  AddTick(Tile(console, "console-view", icon::kGauge, "Console", 2),
          [&camera] { return camera.shown(); });
  if (!has_menu) return;

  Tile(extras_, "other-view", icon::kTurn, "Swap", 3);
  Object& all_round = kit::Group(scene_.canvas, "all-round", layout::kSeat);
  kit::Icon(all_round, icon::kTurn, {0, 13}, 38, theme::kMuted);
  kit::Label(all_round, "360°", {{0, -24}}, theme::kBody.Sized(18));
  ViewMenu& menu = scene_.view_change->menu;
  menu.Image360 = &all_round;
  menu.DefaultView = &outside;
  menu.ConsoleView = &console;
}

void Grid::AddLocations() {
  Entry(kLocationOptions, "option-location", icon::kPlace, "Place");
  LocationLinks& places = scene_.links.locations;
  places.GarageView.push_back(
      &AddTick(Tile(Item(kGarageButton), "garage", icon::kGarage, "Garage", 1)));
  places.RoadView.push_back(&AddTick(Tile(Item(kRoadButton), "road", icon::kRoad, "Road", 2)));
  places.TunnelView.push_back(
      &AddTick(Tile(Item(kTunnelButton), "tunnel", icon::kTunnel, "Tunnel", 3)));
  if (cast_.tag == "ZX10") Tile(extras_, "next-place", icon::kRight, "Next", 3, 1);
}

void Grid::AddExtras() {
  ++row_;
  AddTick(Tile(extras_, "vibration", icon::kVibration, "Vibrate", 0),
          [&engine = scene_.engine_state] { return engine.ivibrator == 1; });
  Tile(extras_, "main-menu", icon::kHome, "Menu", 1);
  Tile(extras_, "quit", icon::kPower, "Quit", 2);
  if (!cast_.customize.empty()) AddHelp();
}

void Grid::AddHelp() {
  Object& window = kit::Panel(extras_, "help-window", {{960, 760}, {760, 220}}).object();
  kit::Label(window, "Customize", {{0, 58}}, theme::kTitle.Sized(34));
  kit::Label(window,
             "Parts change the sound, with the engine off or idling.\n"
             "Paint keeps three designs; the first is there at every visit.",
             {{0, -30}}, theme::kBody.Sized(24));
  window.Hide();
  items_[kCustomizeHelpMenu] = &window;
  AddTick(Tile(extras_, "help", icon::kHelp, "Help", 3), [&window] { return window.shown(); });
}

// The panel takes the whole column, so the drop-downs give way to it.
Object& Grid::AddPaint() {
  Object& panel = BuildPaintPanel(scene_);
  items_[kColorButtons] = &panel;
  const bool in_customize = !cast_.paint.empty();
  // With a customize menu, a "paint" tile in its drop-down already opens the panel, so this one
  // gets a name of its own and serves to close it.
  Button& button = AddTile(scene_.canvas, in_customize ? "paint-done" : "paint", icon::kPalette,
                           "Paint", {layout::kPaint, Vec2{kCell}}, kit::Tone::kPlain)
                       .button;
  AddTick(button, [&panel] { return panel.shown(); });
  // Runs on the canvas, since it hides both the column and the button. With a customize menu the
  // button shows just while the panel is open; without one it stays, for it is also the way in.
  scene_.canvas.Add<EveryFrame>([&panel, &button, &root = root_, in_customize] {
    root.SetShown(!panel.shown());
    button.object().SetShown(panel.shown() || !in_customize);
  });
  return panel;
}

ClassicTiles Grid::LayOut() {
  // Rows come out in this order. A cast with customize and pops, but no bodies or views, gets
  // those two in rows 0 and 1, the places in row 2 and the extras in row 3.
  if (!cast_.customize.empty()) {
    AddCustomize();
  } else if (!scene_.vehicle.exhausts.empty()) {
    AddExhausts();
  } else if (!cast_.exhausts.empty()) {
    // No exhausts, yet an exhaust menu: that menu switches the drive modes instead.
    AddDriveModes();
  }
  if (cast_.vehicles == "MustangVehicleOptions") AddBodies();
  if (!cast_.pops.empty()) {
    Entry(kPopsCracklesButton, "option-pops", icon::kFlame, "Pops");
    Sport(Item(kPopsCracklesDropDown), "Crackle", 1);
  }
  if (scene_.vehicle.features.console_view) AddViews();
  AddLocations();
  AddExtras();
  Object& paint_panel = AddPaint();
  return {items_, extras_, paint_panel};
}

}  // namespace

ClassicTiles LayOutClassicTiles(VehicleScene& scene, const ClassicCast& cast) {
  return Grid(scene, cast).LayOut();
}

}  // namespace motorhum
