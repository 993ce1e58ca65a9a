/*
 * Wires the buttons of a Classic scene to the older menu scripts that its cast names. The
 * constructor of Menus puts the options button and the tiles on the canvas; Bind then adds the
 * scripts and binds their handlers to buttons looked up by name. The menus share one table of
 * items, and a button may carry handlers of several menus, bound in the order they have to run. A
 * scene with a console view must already have its `view_change`, so the cockpit is built first.
 */
#include "scenes/vehicle/classic_menus.h"

#include <functional>
#include <string_view>
#include <utility>

#include "controls/navigation_options.h"
#include "controls/older_menus.h"
#include "controls/older_notes.h"
#include "core/audio_controller.h"
#include "presentation/vehicle_camera_view_change.h"
#include "presentation/vehicle_views.h"
#include "scenes/vehicle/classic_tiles.h"
#include "scenes/vehicle/cockpit.h"
#include "scenes/vehicle/every_frame.h"
#include "scenes/vehicle/layout.h"
#include "scenes/vehicle/tiles.h"
#include "scenes/vehicle/vehicle_scene.h"
#include "shell/build_index_menu.h"

namespace motorhum {
namespace {

using enum MenuItem;

// The menus know nothing of each other. What keeps them in step is that each entry also toggles the
// buttons that its own menu does not, and that the options button shuts them all before it acts.
class Menus {
 public:
  Menus(VehicleScene& scene, const ClassicCast& cast)
      : scene_(scene),
        cast_(cast),
        options_(AddTile(scene.canvas, "options", icon::kOptions, "Options",
                         {layout::kOptions, Vec2{layout::kCell}}, kit::Tone::kPlain)
                     .button),
        tiles_(LayOutClassicTiles(scene, cast)) {}

  void Bind();

 private:
  template <typename Menu>
  Menu& Add(std::string_view member) {
    return scene_.canvas.Add<Menu>(member, scene_.run, tiles_.items);
  }

  // Where the scene has that button.
  template <typename... Handler>
  void On(std::string_view name, Handler&&... handler) {
    // A name with no button is skipped without a word, so the binders can list entries that some
    // casts lack, such as "option-pops". A mistyped name goes unnoticed in the same way.
    if (Button* button = scene_.FindButton(name)) {
      button->on_click.Bind(std::forward<Handler>(handler)...);
    }
  }

  // Unlike On, this needs the entry to exist, as the result of the lookup is dereferenced. The
  // tick keeps a reference to `menu`, which therefore has to live on the canvas.
  void MarkWhileOpen(std::string_view entry, const DropDown& menu) {
    AddTick(*scene_.FindButton(entry), [&menu] { return menu.is_open(); });
  }

  // Polls the condition each frame, so a show or hide from elsewhere lasts no longer than the next
  // check. The script sits on the canvas, not on the object that it hides.
  void ShowWhile(Object& object, std::function<bool()> holds) {
    scene_.canvas.Add<EveryFrame>(
        [&object, holds = std::move(holds)] { object.SetShown(holds()); });
  }

  Object& Note(std::string_view text, int line = 0) {
    const Vec2 offset{0, -layout::kPitch * static_cast<float>(line)};
    CanvasGroup& note = BuildWarning(kit::Group(scene_.canvas, "note", offset), text);
    note.alpha = 1;
    return note.object();
  }

  void BindExhaustNote();
  void BindLocations();
  void BindExhausts();
  void BindZx10Exhausts(const ExhaustOptions& menu);
  void BindPops();
  void BindCustomize(ExhaustOptions& parts);
  void BindBodies();
  void BindViews();
  void BindViewMenu();
  void BindSeats();
  void BindPlainPaint();
  void BindOptions();
  void BindWaysOut();

  VehicleScene& scene_;
  const ClassicCast& cast_;
  Button& options_;
  ClassicTiles tiles_;
};

// It takes the place of the controller's own warning, which says the same.
void Menus::BindExhaustNote() {
  Object& note = Note("Stop the engine to change the exhaust");
  tiles_.items[kCantswitchExhaustNote] = &note;
  scene_.links.show_warning = nullptr;
  auto& script = scene_.canvas.Add<CantChangeExhaustNote>(cast_.exhaust_note, scene_.run, note);
  On("exhaust-mode", script, &CantChangeExhaustNote::ExhaustCantChangeNote);
  for (const ExhaustChoice& choice : scene_.vehicle.exhausts) {
    On(choice.widget, script, &CantChangeExhaustNote::ExhaustCantChangeNote);
  }
}

void Menus::BindLocations() {
  auto& panel = Add<VehicleViews>(cast_.locations);
  // These come first, so that Locations has the last word on what shows.
  On("option-location", panel, &VehicleViews::GarageRoadButtonsActive);
  if (!cast_.garage_road.empty()) {
    On("option-location", Add<VehicleViews>(cast_.garage_road),
       &VehicleViews::GarageRoadButtonsActive);
  }
  On("option-location", panel, &VehicleViews::Locations);
  MarkWhileOpen("option-location", panel);
  On("options", panel, &VehicleViews::LocationsDeactivatefromOptions);
  On("option-customize", panel, &VehicleViews::LocationsButtonDeactivate);
  On("option-vehicle", panel, &VehicleViews::LocationsButtonDeactivate);
  // The Huracan's entry of the views stays in reach while the other menus are open.
  if (cast_.tag == "S1000RR") {
    On("option-view", panel, &VehicleViews::LocationsDeactivatefromOptions);
  }

  if (Button* next = scene_.FindButton("next-place")) {
    next->on_click.Bind(scene_.canvas.Add<ZX10RViewButtonArrow>(tiles_.items),
                        &ZX10RViewButtonArrow::GarageRoadButtonsActive);
    // The tile sits among the extras, so it needs that group to be shown as well.
    ShowWhile(next->object(), [&panel] { return panel.is_open(); });
  }
}

void Menus::BindExhausts() {
  auto& menu = Add<ExhaustOptions>(cast_.exhausts);
  On("option-exhaust", menu, &ExhaustOptions::Exhausts);
  MarkWhileOpen("option-exhaust", menu);
  // Here the exhaust entry is the Parts tile inside the customize menu, and that menu's buttons
  // shut it, so the plain closers below don't apply.
  if (!cast_.customize.empty()) return BindCustomize(menu);
  On("options", menu, &ExhaustOptions::ExhaustsDeactivatefromOptions);
  On("option-view", menu, &ExhaustOptions::ExhaustsDeactivatefromOptions);
  if (cast_.tag == "ZX10") BindZx10Exhausts(menu);
}

void Menus::BindZx10Exhausts(const ExhaustOptions& menu) {
  // The third group and the "next-exhaust" tile are laid out when the cast's exhausts are
  // "ZX10RExhaustOptions", and both are dereferenced here, so that name and the "ZX10" tag must go
  // together.
  On("set-1", *tiles_.items[kAkra1CarbonExhaust], &Object::Show);
  On("next-exhaust", scene_.canvas.Add<ZX10RExhaustOptionsArrow>(tiles_.items),
     &ZX10RExhaustOptionsArrow::StockAkra1ButtonsActive);
  ShowWhile(*scene_.canvas.Find("next-exhaust"), [&menu] { return menu.is_open(); });
}

void Menus::BindPops() {
  auto& menu = Add<PopsCracklesOptions>(cast_.pops);
  On("option-pops", menu, &PopsCracklesOptions::PopsCracklesMenu);
  MarkWhileOpen("option-pops", menu);
  On("options", menu, &PopsCracklesOptions::PopsCracklesDropDownDeactivate);
  for (const char* entry : {"option-location", "option-customize"}) {
    On(entry, menu, &PopsCracklesOptions::PosCracklesButtonDeactivate);
  }
}

void Menus::BindCustomize(ExhaustOptions& parts) {
  auto& customize = Add<CustomizeOptions>(cast_.customize);
  auto& paint = Add<PaintOptions>(cast_.paint);
  // One tap on Parts now does two things: it toggles the parts, as bound in BindExhausts, and it
  // toggles the Paint tile. The second is what `shut_both` has to undo.
  On("option-exhaust", paint, &PaintOptions::PaintButtonDeactivate);
  On("paint", paint, &PaintOptions::PaintOptionButtons);
  On("paint-done", paint, &PaintOptions::PaintOptionButtonsDeactivate);

  // No menu resets the flag of the R35's paint button, so the button is handed back by its toggle.
  const auto shut_both = [&parts, &paint] {
    // Asked before the parts are shut, while the answer still tells whether a tap on Parts left
    // the Paint tile toggled. With the parts open, one more toggle puts it back; with them shut, a
    // toggle would take it away.
    if (parts.is_open()) paint.PaintButtonDeactivate();
    parts.ExhaustsDeactivatefromOptions();
    paint.PaintOptionButtonsDeactivate();
  };
  // Bound ahead of the customize menu's own handlers and of BindWaysOut, so that what is nested
  // closes before the menu around it, and before the scene is left.
  for (const char* button : {"options", "option-customize", "back", "main-menu"}) {
    On(button, shut_both);
  }
  On("option-customize", customize, &CustomizeOptions::Customize);
  MarkWhileOpen("option-customize", customize);
  On("options", customize, &CustomizeOptions::CustomizeDeactivate);
  for (const char* entry : {"option-location", "option-pops", "option-vehicle"}) {
    On(entry, customize, &CustomizeOptions::CustomizeButtonDeactivate);
  }
  On("help", scene_.canvas.Add<CustomizeHelpButton>(scene_.run, tiles_.items),
     &CustomizeHelpButton::CustomizeHelpActivate);
}

void Menus::BindBodies() {
  auto& menu = scene_.canvas.Add<MustangVehicleOptions>(scene_.run, tiles_.items,
                                                        Note("Stop the engine to change the car"));
  On("option-vehicle", menu, &VehicleOptions::Vehicles);
  MarkWhileOpen("option-vehicle", menu);
  On("options", menu, &VehicleOptions::VehicleDeactivate);
  for (const char* entry : {"option-location", "option-customize"}) {
    On(entry, menu, &VehicleOptions::VehicleButtonDeactivate);
  }
  On("gt500", menu, &MustangVehicleOptions::GT500Activate);
  On("set-2", menu, &MustangVehicleOptions::GT350Activate);

  auto& note = scene_.canvas.Add<CustomizeGT350OffNote>(
      scene_.run, Note("The GT350 cannot be customized", /*line=*/1));
  On("set-2", note, &CustomizeGT350OffNote::CustomizeforGT350OffNoteOn);
  On("gt500", note, &CustomizeGT350OffNote::CustomizeforGT350OffNoteOff);
}

void Menus::BindViews() {
  On("default-view", *scene_.view_change, &VehicleCameraViewChange::DefaultView);
  On("console-view", *scene_.view_change, &VehicleCameraViewChange::ConsoleView);
  // With no menu of vehicles the view switch opens its own; otherwise a drop-down of vehicles
  // holds the two views. Grid::AddViews makes the same choice by the same test, and the two have
  // to agree.
  if (cast_.vehicles.empty()) {
    BindViewMenu();
  } else {
    BindSeats();
  }
}

void Menus::BindViewMenu() {
  VehicleCameraViewChange& views = *scene_.view_change;
  views.menu.option_buttons = {tiles_.items[kExhaustOptions], tiles_.items[kLocationOptions],
                               tiles_.items[kPopsCracklesButton]};
  On("option-view", views, &VehicleCameraViewChange::ViewToggle);
  On("options", views, &VehicleCameraViewChange::CameraViewsDeactivatefromOptions);
  On("other-view", views, &VehicleCameraViewChange::ViewChange);
  const auto is_open = [&views] { return views.is_menu_open(); };
  AddTick(*scene_.FindButton("option-view"), is_open);
  ShowWhile(*scene_.canvas.Find("other-view"), is_open);
}

void Menus::BindSeats() {
  auto& menu = Add<VehicleOptions>(cast_.vehicles);
  On("option-view", menu, &VehicleOptions::Vehicles);
  MarkWhileOpen("option-view", menu);
  On("options", menu, &VehicleOptions::VehicleDeactivate);
  auto& console = scene_.canvas.Add<CorvetteCanvasButtonsOff>(*scene_.canvas.Find("tachometer"));
  On("console-view", console, &CorvetteCanvasButtonsOff::CanvasOff);
  On("default-view", console, &CorvetteCanvasButtonsOff::CanvasOn);
}

void Menus::BindPlainPaint() {
  // No script drives this panel, so the click is played and the panel toggled by hand. The
  // captures refer to the objects themselves, not to members of Menus.
  On("paint", [&panel = tiles_.paint_panel, &run = scene_.run] {
    PlayClick(run, Click::kOptionTap);
    panel.SetShown(!panel.shown());
  });
  On("options", tiles_.paint_panel, &Object::Hide);
}

void Menus::BindOptions() {
  auto& fan = Add<OptionsButton>(cast_.options);
  options_.on_click.Bind(fan, &OptionsButton::AllOptionButtonsActive);
  MarkWhileOpen("options", fan);
  // Nor does a car's options button list the entry of the views.
  options_.on_click.Bind(
      [&fan, &extras = tiles_.extras, views = scene_.canvas.Find("option-view")] {
        // Runs after the fan's own handler, so is_open() already gives the state that this tap led
        // to: open shows the extras and the entry of the views, shut hides them.
        extras.SetShown(fan.is_open());
        SetShown(views, fan.is_open());
      });
}

void Menus::BindWaysOut() {
  auto& navigation = scene_.canvas.Add<NavigationOptions>(cast_.navigation, scene_.run);
  VehicleBackButton& back = cast_.back.empty()
                                ? navigation
                                : scene_.canvas.Add<VehicleBackButton>(cast_.back, scene_.run);
  On("back", back, &VehicleBackButton::BackButton);

  // The first match wins: a load of its own named "MainMenu", then "CarBackButton" for
  // "CarOptions", and for the rest a loader by build index.
  if (navigation.HasLoad("MainMenu")) {
    On("main-menu", [&navigation] { navigation.Load("MainMenu"); });
  } else if (cast_.navigation == "CarOptions") {
    On("main-menu", scene_.canvas.Add<VehicleBackButton>("CarBackButton", scene_.run),
       &VehicleBackButton::BackButton);
  } else {
    On("main-menu", scene_.canvas.Add<BuildIndexLoader>("MenufromGame", "ReturntoMainMenu"),
       &BuildIndexLoader::Load);
  }
  if (navigation.can_quit()) {
    On("quit", navigation, &NavigationOptions::QuitGame);
  } else {
    // AddExtras lays out this tile for each scene, so here it is taken away again.
    scene_.canvas.Find("quit")->Destroy();
  }
}

// These calls set the order of handlers on shared buttons. On a tap of "options", for example, the
// locations shut first, then the exhausts, pops, bodies and views, then the plain paint panel, and
// the fan toggles after them.
void Menus::Bind() {
  if (!cast_.exhaust_note.empty()) BindExhaustNote();  // first: the menus hide the note
  BindLocations();
  if (!cast_.exhausts.empty()) BindExhausts();
  if (!cast_.pops.empty()) BindPops();
  if (cast_.vehicles == "MustangVehicleOptions") BindBodies();
  if (scene_.vehicle.features.console_view) BindViews();
  if (cast_.paint.empty()) BindPlainPaint();
  BindOptions();  // last: the others have shut by then
  BindWaysOut();
}

}  // namespace

// The Menus object is gone when this returns, so a handler may capture what the canvas or the
// scene holds, but not `this`.
void BuildClassicMenus(VehicleScene& scene, const ClassicCast& cast) { Menus(scene, cast).Bind(); }

}  // namespace motorhum
