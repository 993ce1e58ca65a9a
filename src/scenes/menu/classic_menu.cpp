/*
 * Builds two plain screens: a menu whose three tabs each open a section, and a page of
 * instructions with buttons that lead on to vehicles. Widgets are made first and scripts are then
 * added to the same object tree, so a click runs through `on_click` to a script's method, or to a
 * `BuildIndexLoader` that was given the names of a script and a method. Where several handlers
 * share one click, the code counts on them running in the order of the `Bind` calls. In the tabbed
 * menu a tab shuts all three sections before it opens its own.
 */
#include <span>
#include <string_view>

#include <fmt/core.h>

#include "presentation/vehicle_back_button.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/menu/menu_scenes.h"
#include "shell/build_index_menu.h"
#include "shell/menu_buttons.h"
#include "shell/vehicle_pages.h"

namespace motorhum {
namespace {

using enum PageItem;
using kit::Tone;

// Pages are centred here, so a place on a page is the screen place less this.
constexpr Vec2 kMiddle{kCanvasCentre.x, 514};
constexpr Vec2 kCard{720, 560};
constexpr Vec2 kQuit{1824, menu::kTopBar};
// Measured from a page's middle. A side button is 300 wide, so its near edge lies 190 - 150 = 40
// outside the page.
constexpr float kSideColumn = menu::kPageSize.x / 2 + 190;
constexpr Vec2 kSideButton{300, theme::kTarget};
constexpr float kLeft = -1;
constexpr float kRight = 1;

struct Entry {
  PageItem item;
  // Picks the vehicle whose name, engine line and portrait the card shows. It need not match
  // `stem`, which decides what the card loads: the `kHuracan` row shows `S1000RR` and binds
  // `MainMenuHuracanLoadScript` with `HuracanSceneLoad`.
  std::string_view tag;
  std::string_view stem;  // of the names of its load script and that script's method
  // `kLeft` or `kRight`; it multiplies the card's distance from the middle.
  float side;
};

constexpr Entry kEntries[] = {
    {kZX10R, "ZX10", "ZX10R", kLeft},
    {kNinja400, "Ninja250", "Ninja400", kRight},
    {kCB400, "CB400", "CB400", kLeft},
    {kJawa2s, "Jawa", "Jawa2s", kRight},
    {kVespa2s, "Vespa", "Vespa2s", kLeft},
    {kSTriple, "STriple", "STriple", kRight},
    {kHuracan, "S1000RR", "Huracan", kLeft},
    {kMustang, "Mustang", "Mustang", kRight},
    {kGTRR35, "GTRR35", "R35", kLeft},
    {kGTRR34, "GTRR34", "R34", kRight},
    {kCorvette, "CorvetteZR1", "Corvette", kLeft},
    {kFiesta, "Alto", "Fiesta", kRight},
};

// A method of `MainMenu`, and the vehicle that its index leads to in today's build list.
struct Shortcut {
  std::string_view method;
  std::string_view tag;
};

constexpr Shortcut kMenuShortcuts[] = {
    {"ZX10ROptions", "ZX10"}, {"Ninja250", "S1000RR"}, {"Alto", "Alto"}};
constexpr Shortcut kGuideShortcuts[] = {{"Inline4Superbike", "ZX10"},
                                        {"ZX10RStock", "Ninja250"},
                                        {"Ninja250Stock", "CB400"},
                                        {"HuracanStock", "S1000RR"},
                                        {"AltoFiestaStock", "Alto"}};

// The loader is added to the button's own object, so each bound button carries its own.
void BindLoad(Button& button, std::string_view script, std::string_view method) {
  button.on_click.Bind(button.object().Add<BuildIndexLoader>(script, method),
                       &BuildIndexLoader::Load);
}

Button& Card(Object& screen, std::string_view name, float side, std::string_view tag,
             std::string_view title, std::string_view detail) {
  // At side 1 or -1 the card's middle is 720 / 2 + 20 = 380 from the centre, which leaves 40
  // between a pair; at 0 it stands alone in the middle.
  Button& card = kit::Tile(screen, name, {kMiddle + Vec2{side * (kCard.x / 2 + 20), 0}, kCard});
  menu::Portrait(card.object(), VehicleTagged(tag), {0, 56}, 620);
  kit::Label(card.object(), title, {{0, -156}}, theme::kTitle);
  kit::Label(card.object(), detail, {{0, -212}}, theme::kBody);
  return card;
}

// Its script gives it its colours.
Button& SectionTab(Object& screen, std::string_view name, std::string_view label, float x) {
  return kit::Pill(screen, name, label, {{x, menu::kTopBar}, {240, theme::kTarget}}, Tone::kAccent);
}

// `write` fills the panel with widgets placed from its middle. The object is returned so that a
// script can be given the whole page at once.
Object& Page(Object& screen, std::string_view name, void (*write)(Object&)) {
  Object& page = kit::Panel(screen, name, {kMiddle, menu::kPageSize}).object();
  write(page);
  return page;
}

// The buttons beside a page, on the line of its last row.
Button& SideButton(Object& page, std::string_view name, std::string_view label, float side,
                   Tone tone) {
  return kit::Pill(page, name, label, {{side * kSideColumn, -334}, kSideButton}, tone);
}

// Down the right side of a page.
void AddShortcuts(Object& page, std::span<const Shortcut> shortcuts) {
  Vec2 place{kSideColumn, menu::kPageSize.y / 2 - 16};
  kit::Label(page, "STRAIGHT TO", {place}, theme::kCaption);
  // The caption sits 16 below the page's top edge. The first step down is 96 + 12 = 108, so with
  // this 32 the first button's middle comes 92 below the edge, and the rest follow with gaps of
  // 12.
  place.y += 32;
  for (const Shortcut& shortcut : shortcuts) {
    place.y -= theme::kTarget + 12;
    // The tag gives the widget's name and the words on it, while the loader goes by the method.
    // The menu's list pairs `Ninja250` with `S1000RR`, so the two fields must be changed together.
    BindLoad(kit::Pill(page, fmt::format("shortcut-{}", shortcut.tag),
                       VehicleTagged(shortcut.tag).name, {place, kSideButton}),
             "MainMenu", shortcut.method);
  }
}

Object& BodyTag(Object& card, std::string_view label, float x) {
  Object& tag =
      kit::Shape(card, {{x, 232}, {124, 48}}, {.color = theme::kTrack, .radius = kFullyRound})
          .object();
  kit::Label(tag, label, {}, theme::kCaption.Colored(theme::kInk));
  return tag;
}

// Makes the cards, arrows and quit button, records each in `items` under its `PageItem`, hides
// them, and only then gives them to the script that turns the pages.
MainMenuVehiclesScript& BuildVehiclePages(Object& screen, Button& tab) {
  PageItems items;
  for (const Entry& entry : kEntries) {
    const Vehicle& vehicle = VehicleTagged(entry.tag);
    Button& card = Card(screen, fmt::format("vehicle-{}", entry.tag), entry.side, entry.tag,
                        vehicle.name, vehicle.engine_line);
    BindLoad(card, fmt::format("MainMenu{}LoadScript", entry.stem),
             fmt::format("{}SceneLoad", entry.stem));
    items[entry.item] = &card.object();
  }
  // Both tags go on the Mustang's card, which the loop above must have recorded first. At 124 wide
  // and 136 between middles they stand 12 apart, the outer one 360 - (274 + 62) = 24 from the
  // card's edge.
  screen.Add<MustangVehiclesTest>(tab.object(), BodyTag(*items[kMustang], "GT350", 274),
                                  BodyTag(*items[kMustang], "GT500", 138));

  // Records a button and passes it through, so that making, recording and binding fit in one
  // expression.
  const auto item = [&items](PageItem name, Button& button) -> Button& {
    items[name] = &button.object();
    return button;
  };
  Button& bikes = item(kMotorbikeMenu, Card(screen, "bikes", kLeft, "ZX10", "Bikes", "6 engines"));
  Button& cars = item(kCarMenu, Card(screen, "cars", kRight, "Mustang", "Cars", "6 engines"));
  // The build list has no place for the drag race, so its entry is bound to nothing.
  item(kDragMenu, Card(screen, "drag", 0, "ZX10", "Drag race", "Not in this menu")).interactable =
      false;
  // Puts the left arrow at the corner button's x, and the right one as far from the centre on the
  // other side.
  const Vec2 reach{kCanvasCentre.x - menu::kCornerButton.x, 0};
  Button& back =
      item(kBackArrow, kit::IconButton(screen, "previous", icon::kLeft, kMiddle - reach));
  Button& next =
      item(kForwardArrow, kit::IconButton(screen, "next", icon::kRight, kMiddle + reach));
  item(kQuitButton, kit::IconButton(screen, "quit", icon::kPower, kQuit))
      .on_click.Bind(screen.Add<MainMenu>(), &MainMenu::QuitGame);
  // Hides just what has been recorded by now, so a new item has to be added above this line.
  items.HideAll();

  auto& pages = screen.Add<MainMenuVehiclesScript>(items, tab);
  bikes.on_click.Bind(pages, &MainMenuVehiclesScript::MotorBikes1Activate);
  bikes.on_click.Bind(pages, &MainMenuVehiclesScript::VehiclesDeActivate);
  cars.on_click.Bind(pages, &MainMenuVehiclesScript::CarsActivate);
  // Bound after the handlers above, so for bikes `VehiclesActivate` runs after
  // `VehiclesDeActivate`; the other way round the click would end on the deactivation.
  for (Button* group : {&bikes, &cars}) {
    group->on_click.Bind(pages, &MainMenuVehiclesScript::VehiclesActivate);
  }
  back.on_click.Bind(pages, &MainMenuVehiclesScript::MotorBikes1DeActivate);
  back.on_click.Bind(pages, &MainMenuVehiclesScript::BackButton);  // last: it may show them again
  next.on_click.Bind(pages, &MainMenuVehiclesScript::ForwardButton);
  return pages;
}

Object& PlainScreen(World& world) {
  Object& screen = kit::Screen(world);
  menu::PlainGround(screen);
  menu::Masthead(screen);
  return screen;
}

}  // namespace

void BuildClassicMenu(SceneContext& context) {
  Object& screen = PlainScreen(context.world);
  Button& vehicles_tab = SectionTab(screen, "vehicles", "Vehicles", 1108);
  Button& help_tab = SectionTab(screen, "instructions", "How to play", 1364);
  Button& about_tab = SectionTab(screen, "about", "About", 1620);

  MainMenuVehiclesScript& pages = BuildVehiclePages(screen, vehicles_tab);
  Object& help_window = Page(screen, "instruction-window", menu::Instructions);
  BindLoad(SideButton(help_window, "guide", "Guide me", kRight, Tone::kPlain),
           "MotorbikeNextButton", "HowToPLayButton");
  auto& help = screen.Add<HowToPlayScript>(help_window, help_tab);
  AddShortcuts(help_window, kMenuShortcuts);
  Object& about_window = Page(screen, "about-window", menu::About);
  BindLoad(SideButton(about_window, "try", "Try it", kRight, Tone::kAccent),
           "MainMenuVehiclesScript", "NextButton");
  auto& about = screen.Add<AboutButtonScript>(about_window, about_tab);
  // The pages take their own quit button with them.
  auto& application = screen.Add<ApplicationManager>();
  for (Object* window : {&help_window, &about_window}) {
    // The page's origin is at `kMiddle`, so `kQuit - kMiddle` lands on the same screen spot as the
    // vehicle pages' quit button. As a child of the window it shows and hides with it.
    kit::IconButton(*window, "quit", icon::kPower, kQuit - kMiddle)
        .on_click.Bind(application, &ApplicationManager::Quit);
  }

  // This is copied into handlers that outlive the function. The captures refer to the scripts that
  // were added to the screen, not to local copies of them.
  const auto close_sections = [&pages, &help, &about] {
    pages.Vehicles1DeActivate();
    help.HowToPLayButtonDeActivate();
    about.AboutButtonDeActivate();
    pages.ChangeButtonColor(SectionButton::kWhite);
    help.ChangeButtonColor(SectionButton::kWhite);
    about.ChangeButtonColor(SectionButton::kWhite);
  };
  // The menu starts with all three sections shut and their tabs white.
  close_sections();
  // Bound before the handlers that open a section, so a click shuts all three and then opens one.
  // Bound after them, it would shut the section just opened.
  for (Button* tab : {&vehicles_tab, &help_tab, &about_tab}) tab->on_click.Bind(close_sections);
  vehicles_tab.on_click.Bind([&pages] {
    pages.VehiclesActivate();
    pages.ChangeButtonColor(SectionButton::kGreen);
  });
  help_tab.on_click.Bind(help, &HowToPlayScript::HowToPLayButtonActivate);
  about_tab.on_click.Bind(about, &AboutButtonScript::AboutButtonActivate);
}

void BuildHowToPlay(SceneContext& context) {
  Object& screen = PlainScreen(context.world);
  kit::IconButton(screen, "quit", icon::kPower, kQuit)
      .on_click.Bind(screen.Add<QuiteGame>(), &QuiteGame::QuitGame);
  // The side buttons stay when the instructions give way to the bike that "Try it" opens.
  Object& page = kit::Group(screen, "page", kMiddle);
  // The group has the window's origin, so the bike appears where the page was and the side buttons
  // keep their places.
  Object& bike = kit::Group(page, "bike");
  menu::Portrait(bike, VehicleTagged("ZX10"), {}, 620);
  bike.Hide();
  Object& window = Page(screen, "instruction-window", menu::Instructions);
  Button& toggle = SectionTab(screen, "instructions", "How to play", 1620);
  toggle.on_click.Bind(screen.Add<HowToPlayScript>(window, toggle),
                       &HowToPlayScript::HowToPLayButton);
  // Reads the window after `HowToPLayButton` has acted on it, so it must stay the later binding.
  // The bike follows the window's own state and needs no flag that could fall out of step.
  toggle.on_click.Bind([&bike, &window] { bike.SetShown(!window.shown()); });
  AddShortcuts(page, kGuideShortcuts);
  SideButton(page, "back", "Main menu", kLeft, Tone::kPlain)
      .on_click.Bind(screen.Add<VehicleBackButton>("HowtoPLayBackButton", context.run),
                     &VehicleBackButton::BackButton);
  BindLoad(SideButton(page, "next", "Try it", kRight, Tone::kAccent), "MotorbikeNextButton",
           "NextButton");
}

}  // namespace motorhum
