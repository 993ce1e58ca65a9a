/*
 * Builds the main menu in two passes: one makes the widgets, the other finds the buttons by name
 * and binds them to `UiManager`, the vehicle lists and the what's-new script. `UiManager` is given
 * links to the parts it works on and holds the state that the rest turns on: underlined tabs ask
 * it each frame whether they are current, and an open list calls it to keep the list buttons away.
 * Much starts hidden, faded out or scaled to nothing, for the scripts to bring in. The last
 * function lists the models to load ahead of the scene.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

#include "core/audio_controller.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/menu/menu_scenes.h"
#include "scenes/menu/showroom.h"
#include "scenes/menu/vehicle_list.h"
#include "scenes/vehicle/every_frame.h"
#include "shell/ad_mob_controller.h"
#include "shell/menu_buttons.h"
#include "shell/ui_manager.h"

namespace motorhum {
namespace {

using kit::Tone;
using menu::kColumnLeft;
using menu::kTopBar;

// Used for the showroom and for the preloads, so that the model loaded ahead is the one presented
// first.
constexpr std::string_view kFirstOnStage = "S1000RR";

// The pages lie over the list buttons, and leave the vehicle in view.
constexpr kit::Box kPage{{kColumnLeft - 48 + menu::kPageSize.x / 2, 514}, menu::kPageSize};
constexpr Vec2 kListButton{620, 200};
// Gives the list buttons their left edge on `kColumnLeft`, in line with the name in the masthead.
constexpr float kColumnMiddle = kColumnLeft + kListButton.x / 2;

// The half of the menu that is about cars, or about bikes.
struct Wing {
  bool is_car;
  // Names the list button, and is built into names such as `new-cars`, `latest-cars` and
  // `cars-list`. The bindings spell some of these out, so a rename has to be made there too.
  std::string_view widget;
  std::string_view title;
  // A vehicle's tag, as `newest` is: this one is drawn on the list button, the other has the
  // what's-new page.
  std::string_view pictured;
  std::string_view newest;
  std::string_view news;
  float height;  // of its list button
};

constexpr Wing kCars{true,
                     "cars",
                     "Cars",
                     "Supra",
                     "Ferrari488",
                     "A flat-plane crank and two turbos, right behind your head. Three exhausts "
                     "to choose from, and a sport mode that spits flames.",
                     568};
constexpr Wing kBikes{false,
                      "bikes",
                      "Bikes",
                      "ZX10",
                      "H2",
                      "The one with the supercharger: listen for the chirp as you close the "
                      "throttle. With gears and launch control.",
                      348};

// Needs a widget of that name with a `Button`, already built beneath `screen`, since both lookups
// are dereferenced as they come. The two what's-new pages repeat some names, so for those the
// search starts from the page.
Button& ButtonNamed(Object& screen, std::string_view name) {
  return *screen.Find(name)->Get<Button>();
}

// Its marker stays where it is to end; the object itself starts `offset` from there, faded out.
UiManager::Entrance Entering(Object& object, Vec2 offset) {
  // Made before the move, and as a sibling, so that it keeps the resting place and does not travel
  // with the object. With an offset of {0, 60} a tab starts 60 above its marker.
  Object& marker = kit::Group(*object.parent(), "marker", object.transform().position);
  object.transform().position += Vec3(offset, 0);
  return {object.Add<CanvasGroup>(0.F), marker};
}

Object& Shrunk(Object& object) {
  // Still shown, only without size, so it can be brought in by its scale alone.
  object.transform().scale = Vec3{0};
  return object;
}

Object& Tab(Object& screen, std::string_view name, std::string_view label, float x, float width) {
  return kit::Pill(screen, name, label, {{x, kTopBar}, {width, theme::kTarget}}, Tone::kQuiet)
      .object();
}

void Underline(const Button& tab, std::function<bool()> is_current) {
  Object& line = kit::Shape(tab.object(), {{0, -30}, {tab.rect().size.x - 68, 4}},
                            {.color = theme::kAccent, .radius = kFullyRound})
                     .object();
  // The check sits on the tab and not on the line, because the line gets hidden and something
  // still shown has to bring it back.
  tab.object().Add<EveryFrame>(
      [&line, is_current = std::move(is_current)] { line.SetShown(is_current()); });
}

// It covers the logo while it shows.
Object& BackButton(Object& screen) {
  Object& holder =
      kit::Disc(screen, menu::kCornerButton, theme::kTarget, theme::kBackground).object();
  kit::IconButton(holder, "back", icon::kBack, {});
  return Shrunk(holder);
}

Image& HiddenPage(Object& screen, std::string_view name) {
  Image& page = kit::Panel(screen, name, kPage);
  // Opaque, because the list buttons lie beneath.
  page.style.color.a = 1;
  page.object().Hide();
  return page;
}

// Returns a background with an empty fill and a hidden group of words. Only the fade of the words
// is worked out here, from how far the fill has got.
UiManager::Sheet Sheet(Object& screen, std::string_view name, void (*write)(Object&)) {
  Image& background = HiddenPage(screen, name);
  background.style.fill = Fill::kDown;
  background.fill_amount = 0;
  Object& contents = kit::Group(background.object(), "contents");
  write(contents);
  contents.Hide();

  // The words fade in, and are gone before the closing background has left them in mid-air.
  auto& group = contents.Add<CanvasGroup>(0.F);
  background.object().Add<EveryFrame>([&group, &background] {
    // The 16th power holds the words back until the fill is nearly done: at 0.9 the ceiling is
    // about 0.19, at 0.95 about 0.44, and at 1 it is 1. While the group is not visible the ceiling
    // is 0, so the next opening starts from nothing.
    const float ceiling = group.visible() ? std::pow(background.fill_amount, 16.F) : 0;
    // Rising is held to 0.15 a frame, so seven frames at least from nothing to full; falling has
    // no such limit and follows the ceiling at once.
    group.alpha = std::min(group.alpha + 0.15F, ceiling);
  });
  return {background, contents};
}

Object& PageButton(Object& page, std::string_view name, std::string_view label, float left,
                   float width, Tone tone, std::string_view icon = {}) {
  // `left` counts from the page's padding of 48. On the cars' what's-new page the first button
  // runs from 0 to 280 and the second starts at 300, which leaves 20 between them.
  const Vec2 centre{left + width / 2 + 48 - menu::kPageSize.x / 2, -286};
  return kit::Pill(page, name, label, {centre, {width, theme::kTarget}}, tone, icon).object();
}

void CloseButton(Object& page, std::string_view name) {
  // 72 is taken off both coordinates, so the button, 96 across, stands 24 from the top and right
  // edges.
  kit::IconButton(page, name, icon::kClose, menu::kPageSize / 2.F - 72.F, Tone::kQuiet);
}

Object& MoreGames(Object& screen, bool has_store) {
  Object& page = HiddenPage(screen, "more-games-screen").object();
  menu::Heading(page, "MORE GAMES", "Motorhum Tour");
  kit::Disc(page, {0, 40}, 260, theme::kControl);
  kit::Icon(page, icon::kFlag, {0, 40}, 150, theme::kAccent);
  menu::Paragraph(page,
                  has_store ? "Find it, and more from Motorhum, in the store."
                            : "This copy of Motorhum is not linked to a store.",
                  -150);
  // Made even without a store and then hidden, because `BindTopBar` looks up `store` either way.
  PageButton(page, "store", "Open the store", 0, 350, Tone::kAccent, icon::kOpenOutside)
      .SetShown(has_store);
  CloseButton(page, "more-games-close");
  return page;
}

Object& WhatsNew(Object& screen, const Wing& wing, Showroom& showroom) {
  const Vehicle& newest = VehicleTagged(wing.newest);
  Object& page = HiddenPage(screen, fmt::format("latest-{}", wing.widget)).object();
  menu::Heading(page, "WHAT'S NEW", newest.name);
  menu::Portrait(page, newest, {0, 76}, 500);
  menu::Paragraph(page, wing.news, -90);
  PageButton(page, "new-open", "Start it up", 0, 280, Tone::kAccent, icon::kKey);
  // The bikes' page goes without this button, so the bindings look for it on the cars' page alone.
  if (wing.is_car) PageButton(page, "new-in-list", "See it in the list", 300, 310, Tone::kPlain);
  CloseButton(page, "new-close");
  // Tied to the page, so the showroom is asked for the newest vehicle while the page is up.
  // `newest` is captured by reference and must stay where `VehicleTagged` found it.
  page.Add<EveryFrame>([&showroom, &newest] { showroom.Present(newest); });
  return page;
}

// The list's button brings its what's-new button with it, and the upper one the headline too.
UiManager::VehicleList BuildWing(Object& screen, const Wing& wing, Object& latest) {
  Object& entry = kit::Group(screen, "list-button", {kColumnMiddle, wing.height});
  const float left = -kListButton.x / 2;
  Object& tile = kit::Tile(entry, wing.widget, {{}, kListButton}).object();
  kit::Label(tile, wing.title, {{left + 44, 22}}, theme::kTitle.Sized(52).Left());
  kit::Label(tile, fmt::format("{} engines", (wing.is_car ? Cars() : Bikes()).size()),
             {{left + 44, -32}}, theme::kBody.Left());
  menu::Portrait(tile, VehicleTagged(wing.pictured), {116, 0}, 336);

  const Vec2 news{kListButton.x / 2 - 10, theme::kTarget};
  // Cars take the left half and bikes the right. Each button is 300 wide with its middle 160 out,
  // so the pair leaves 20 between and ends flush with the list buttons, at 310.
  const float side = wing.is_car ? -1 : 1;
  // Taking off `wing.height` puts both buttons at 180 on the screen, though their entries stand at
  // 568 and 348.
  kit::Pill(entry, fmt::format("new-{}", wing.widget),
            fmt::format("New: {}", VehicleTagged(wing.newest).name),
            {{side * (news.x / 2 + 10), 180 - wing.height}, news}, Tone::kPlain, icon::kSparkles);
  if (wing.is_car) {
    kit::Label(entry, "Pick an engine.", {{left, 250}}, theme::kDisplay.Sized(84).Left());
    kit::Label(entry, "Turn the key, then make some noise.", {{left, 168}},
               theme::kBody.Sized(34).Left());
  }

  const UiManager::Entrance entrance = Entering(entry, {-420, 0});
  entry.Hide();
  Object& panel = kit::Group(screen, fmt::format("{}-list", wing.widget));
  panel.Hide();
  // One place serves as upper and lower, so that the two buttons never trade places.
  return {entrance.button, entrance.final_place, entrance.final_place, panel, latest};
}

// Keeps the garage's lamps, and their reflections, from behind the words and the list.
void Shade(Object& screen) {
  constexpr Color kDark = theme::kBackground;
  // The same colour with no alpha, so that a gradient changes in opacity and not in hue.
  constexpr Color kClear = kDark.WithAlpha(0);
  // Solid from 0 to 480 behind the column, then fading out to the right until 760 + 280 = 1040.
  kit::Backdrop(screen, {{240, kCanvasCentre.y}, {480, kCanvasSize.y}}, {.color = kDark});
  kit::Backdrop(screen, {{760, kCanvasCentre.y}, {560, kCanvasSize.y}},
                {.color = kDark, .gradient = Gradient::kRight, .color_to = kClear});
  // The remaining strips span 480 to 1920. At the top the dark fades in from 800 to 960 and is
  // solid to 1080; at the foot it is solid to 100 and gone by 260. They meet edge to edge, since
  // overlapping a fade would show as a darker band.
  kit::Backdrop(screen, {{1200, 880}, {1440, 160}},
                {.color = kClear, .gradient = Gradient::kUp, .color_to = kDark});
  kit::Backdrop(screen, {{1200, 1020}, {1440, 120}}, {.color = kDark});
  kit::Backdrop(screen, {{1200, 180}, {1440, 160}},
                {.color = kDark, .gradient = Gradient::kUp, .color_to = kClear});
  kit::Backdrop(screen, {{1200, 50}, {1440, 100}}, {.color = kDark});
}

UiManager& BuildScreens(Object& screen, SceneContext& context, Showroom& showroom) {
  Shade(screen);
  menu::Masthead(screen);
  // The tabs stand 8 apart: About ends at 1428 + 84 = 1512, and this one starts at 1636 - 116 =
  // 1520.
  Tab(screen, "more-games", "More games", 1636, 232);
  Object& quit = kit::IconButton(screen, "quit", icon::kPower, {1824, kTopBar}).object();

  constexpr Vec2 kDrop{0, 60};
  const std::string& store = context.settings.store_address;
  // Braced initialisers are evaluated in the order written, so this list also fixes the order in
  // which the widgets are added: the sheets follow the list buttons that they are to cover.
  return screen.Add<UiManager>(
      context.run,
      UiManager::Links{
          .main_menu = Entering(Tab(screen, "home", "Home", 1020, 152), kDrop),
          .how_to_play = Entering(Tab(screen, "instructions", "How to play", 1220, 232), kDrop),
          .about = Entering(Tab(screen, "about", "About", 1428, 168), kDrop),
          .gameCloseButton = Shrunk(quit),
          .vehicleSelectionBackButton = BackButton(screen),
          .cars = BuildWing(screen, kCars, WhatsNew(screen, kCars, showroom)),
          .bikes = BuildWing(screen, kBikes, WhatsNew(screen, kBikes, showroom)),
          .about_sheet = Sheet(screen, "about-sheet", menu::About),
          .instruction_sheet = Sheet(screen, "instruction-sheet", menu::Instructions),
          .MoreGamesScreen = MoreGames(screen, !store.empty()),
          .store_address = store});
}

void BindTopBar(Object& screen, UiManager& manager) {
  const auto bind = [&](std::string_view name, void (UiManager::*handler)()) -> Button& {
    Button& button = ButtonNamed(screen, name);
    button.on_click.Bind(manager, handler);
    return button;
  };
  // Home leaves a list as well, which would otherwise stay under the list buttons.
  bind("home", &UiManager::OnPressedBackButton);
  Button& home = bind("home", &UiManager::OnPressedMainMenu);
  Button& instructions = bind("instructions", &UiManager::OnPressedInstruction);
  Button& about = bind("about", &UiManager::OnPressedAbout);
  Button& more_games = bind("more-games", &UiManager::OnPressedMoreGamesScreen);
  // The cross shares the tab's handler, so one method serves to open the page and to close it.
  bind("more-games-close", &UiManager::OnPressedMoreGamesScreen);
  bind("store", &UiManager::OpenMotorhumTour);
  bind("back", &UiManager::OnPressedBackButton);
  bind("quit", &UiManager::OnPressedCloseButton);

  // Home counts as current while the list buttons can be seen, and the cars' button stands for
  // both.
  Underline(home, [&manager] { return manager.cars().button.visible(); });
  Underline(instructions, [&manager] { return manager.isInstructionOpened(); });
  Underline(about, [&manager] { return manager.isAboutOpened(); });
  Underline(more_games, [&manager] { return manager.isMoreGamesScreenOpened(); });
}

void BindLists(Object& screen, RunState& run, UiManager& manager, Showroom& showroom) {
  // Each list is added to its own panel and is given the manager's selection value for its kind.
  // The car list is kept at hand for the what's-new shortcut below.
  auto& car_list =
      manager.cars().panel.Add<VehicleList>(run, Cars(), manager.carSelectionValue, showroom);
  manager.bikes().panel.Add<VehicleList>(run, Bikes(), manager.bikeSelectionValue, showroom);
  for (const Wing& wing : {kCars, kBikes}) {
    // `is_car` is copied because `wing` refers to an element of the braced list, which is gone
    // once the loop ends.
    ButtonNamed(screen, wing.widget).on_click.Bind([&manager, is_car = wing.is_car] {
      manager.OnPressedVehicleSelectionButton(is_car);
    });
  }
  // A list opened while Home is still at work would get the list buttons back on top of it.
  for (Object* panel : {&manager.cars().panel, &manager.bikes().panel}) {
    panel->Add<EveryFrame>([&manager] { manager.ShowListButtons(false); });
  }

  auto& news = screen.Add<Whatsnewbutton>(run, manager);
  Object& latest_car = manager.cars().latest;
  Object& latest_bike = manager.bikes().latest;
  ButtonNamed(screen, "new-cars").on_click.Bind(news, &Whatsnewbutton::WhatsnewCar);
  ButtonNamed(screen, "new-bikes").on_click.Bind(news, &Whatsnewbutton::WhatsnewBike);
  ButtonNamed(latest_car, "new-open").on_click.Bind(news, &Whatsnewbutton::WhatsnewCarOpenScene);
  ButtonNamed(latest_bike, "new-open").on_click.Bind(news, &Whatsnewbutton::WhatsnewBikeOpenScene);
  for (Object* latest : {&latest_car, &latest_bike}) {
    ButtonNamed(*latest, "new-close").on_click.Bind(manager, &UiManager::OnPressedBackButton);
  }
  // The page gives way first, then the car list opens (`true` is for cars). `FollowCounter` comes
  // last, so that the list follows the counter as `Whatsnew` leaves it.
  ButtonNamed(latest_car, "new-in-list").on_click.Bind([&latest_car, &manager, &news, &car_list] {
    latest_car.Hide();
    manager.OnPressedVehicleSelectionButton(true);
    news.Whatsnew();
    car_list.FollowCounter();
  });
}

// The first visit starts the adverts. A later one is a pause between two vehicles, and so the
// moment for an interstitial.
void RunAdverts(SceneContext& context) {
  World& world = context.world;
  // Null until a visit has made the controller, which is what tells the first visit from a later
  // one.
  AdMobController* adverts = AdMobController::Instance(world, context.run);
  if (!adverts) {
    world.AddObject("adverts").Add<AdMobController>(context.run, world.services().adverts(),
                                                    context.settings.adverts);
  } else if (adverts->Requests(TypeOfID::kInterstitial)) {
    // Skipped on the visit that makes the controller, and on later ones when this kind is not
    // requested.
    adverts->ShowInterstitial();
  }
}

}  // namespace

void BuildMainMenu(SceneContext& context) {
  World& world = context.world;
  world.AddObject("clicks").Add<AudioController>(context.run);
  // Made before the screen, because the what's-new pages keep a reference to it.
  auto& showroom =
      world.AddObject("showroom").Add<Showroom>(context.run, VehicleTagged(kFirstOnStage));
  Object& screen = kit::Screen(world);
  // The two binding steps below look widgets up by name, so they cannot come before this.
  UiManager& manager = BuildScreens(screen, context, showroom);
  BindTopBar(screen, manager);
  BindLists(screen, context.run, manager, showroom);
  world.services().CloseRatePrompt();  // it would lie on the tabs
  RunAdverts(context);
}

std::vector<std::function<void(SceneContext&)>> MainMenuPreloads() {
  std::vector<std::function<void(SceneContext&)>> preloads;
  for (const std::string_view model :
       {Showroom::kPlace, kFirstOnStage, kCars.pictured, kBikes.pictured}) {
    // One step for each model, so the caller can run them one at a time. The view is copied, since
    // `model` itself ends with each round of the loop; the names it points to are constants.
    preloads.emplace_back([model](SceneContext& context) { context.world.models().Load(model); });
  }
  return preloads;
}

}  // namespace motorhum
