/*
 * Walks through the main menu, the classic menu and the how-to-play screen by tapping widgets by
 * name, then checks what is up. For the main menu, Menu waits out the entry, Go spaces the taps so
 * that each change can settle, and Screens and OnStage read the result from the world's objects.
 * The other scenes use Drive directly. State lasts within one Drive, so cases that need a first
 * visit build a new one.
 */
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/widget.h"
#include "scenes/vehicle/vehicles.h"
#include "shell/ui_manager.h"
#include "support/drive.h"

namespace motorhum {
namespace {

using Taps = std::initializer_list<std::string_view>;

// The main menu, once its entry animation is over.
class Menu : public Drive {
 public:
  explicit Menu(const AppSettings& settings = {}) : Drive("MainMenu 1", {.settings = settings}) {
    // The Loading test finds the list buttons still missing about 0.8 s into the scene and up at 1
    // s, so 1.1 s is past the entry.
    Wait(1.1);
  }

  void Go(Taps widgets) {
    for (const std::string_view widget : widgets) {
      Tap(widget);
      Wait(0.45);
    }
  }

  // The screens that are up, in a fixed order.
  std::string Screens() {
    // Names are joined by a space, so two screens up at once give, say, "cars cars-list" and fail
    // a comparison with one name. The list buttons count as a screen under the name cars.
    std::string up;
    for (const char* name : {"cars", "cars-list", "bikes-list", "latest-cars", "latest-bikes",
                             "about-sheet", "instruction-sheet", "more-games-screen"}) {
      if (Sees(name)) up += (up.empty() ? "" : " ") + std::string(name);
    }
    return up;
  }

  bool OnStage(std::string_view tag) {
    const Object* exhibit = world().root().Find("showroom")->Find(tag);
    return exhibit && exhibit->visible();
  }

  UiManager& manager() { return *UiManager::Instance(world(), app().run()); }

 private:
  bool Sees(std::string_view name) { return world().root().Find(name)->visible(); }
};

TEST(Loading, LeadsToTheMenuWhoseListButtonsComeLast) {
  Drive drive("Loading");
  ASSERT_TRUE(drive.WaitUntil([&] { return drive.world().scenes().current() == "MainMenu 1"; }, 1));
  drive.Wait(0.8);
  EXPECT_TRUE(drive.Shows("about"));
  EXPECT_FALSE(drive.Shows("cars"));
  drive.Wait(0.2);
  EXPECT_TRUE(drive.Shows("cars"));
}

TEST(MainMenu, ShowsOneScreenAtATime) {
  // Each walk starts from a fresh menu, and its last screen must be the sole one up. Tapping about
  // twice after the instructions ends on cars: the second tap goes to the list buttons, not back
  // to the instructions.
  const std::pair<std::vector<std::string_view>, const char*> walks[] = {
      {{"bikes"}, "bikes-list"},
      {{"cars", "back"}, "cars"},
      {{"cars", "home"}, "cars"},
      {{"cars", "about"}, "about-sheet"},
      {{"instructions", "about"}, "about-sheet"},
      {{"instructions", "about", "about"}, "cars"},
      {{"instructions", "home", "instructions"}, "instruction-sheet"},
      {{"about", "more-games"}, "more-games-screen"},
      {{"about", "more-games", "about"}, "about-sheet"},
      {{"more-games", "more-games"}, "cars"},
      {{"new-bikes"}, "latest-bikes"},
      {{"new-cars", "new-close"}, "cars"},
      {{"new-cars", "new-in-list"}, "cars-list"},
  };
  for (const auto& [taps, screen] : walks) {
    Menu menu;
    for (const std::string_view tap : taps) menu.Go({tap});
    EXPECT_EQ(menu.Screens(), screen) << testing::PrintToString(taps);
  }
}

TEST(MainMenu, AListOpenedJustAfterHomeIsNotCoveredByTheListButtons) {
  Menu menu;
  // Tap instead of Go, so that cars is tapped about 0.25 s after home and not 0.45 s. Go's own
  // wait then puts the check late enough for list buttons that home brings back to show up as a
  // second name.
  menu.Tap("home");
  menu.Wait(0.25);
  menu.Go({"cars"});
  EXPECT_EQ(menu.Screens(), "cars-list");
}

TEST(MainMenu, AboutTakesAListsBackButtonAwayAndTheInstructionsLeaveIt) {
  for (const auto& [sheet, stays] : {std::pair{"about", false}, {"instructions", true}}) {
    Menu menu;
    menu.Go({"cars", sheet});
    EXPECT_EQ(menu.Shows("back"), stays) << sheet;
  }
}

TEST(MainMenu, TheArrowsBringEveryVehicleToTheFrontAndOntoTheStage) {
  for (const auto& [list, vehicles] : {std::pair{"cars", Cars()}, {"bikes", Bikes()}}) {
    Menu menu;
    menu.Go({list, "previous"});
    for (const Vehicle& vehicle : vehicles) {
      EXPECT_TRUE(menu.OnStage(vehicle.tag)) << vehicle.tag;
      EXPECT_TRUE(menu.Shows("vehicle-" + std::string(vehicle.tag))) << vehicle.tag;
      // The tap after the last vehicle has nowhere to go; the check below the loop proves that the
      // list stays at its end instead of wrapping round.
      menu.Go({"next"});
    }
    EXPECT_TRUE(menu.OnStage(vehicles.back().tag));
    // Tests i before lowering it, so the body never sees an unsigned index that has wrapped: with
    // three vehicles i starts at 2 and the body gets 1, then 0.
    for (std::size_t i = vehicles.size() - 1; i-- > 0;) {
      menu.Go({"previous"});
      EXPECT_TRUE(menu.OnStage(vehicles[i].tag)) << vehicles[i].tag;
    }
  }
}

TEST(MainMenu, ACardAndTheButtonOfTheItemInFrontOpenItsVehicle) {
  for (const char* opener : {"vehicle", "vehicle-ZX10"}) {
    Menu menu;
    menu.Go({"bikes", "next", "previous", opener});
    EXPECT_EQ(menu.world().scenes().current(), "MotorhumScene-ZX10") << opener;
  }
}

TEST(MainMenu, ASwipeOnACardStepsTheListAndOpensNothing) {
  Menu menu;
  menu.Go({"cars"});
  // One finger goes 120 units left with a frame after each position, so the menu sees a drag; the
  // lift must then not count as a tap on the card.
  for (const float x : {520.F, 470.F, 400.F}) {
    menu.world().input().PostTouch(0, {x, 260});
    menu.Step();
  }
  menu.Lift();
  menu.Wait(0.4);
  ASSERT_EQ(menu.world().scenes().current(), "MainMenu 1");
  EXPECT_EQ(menu.manager().carSelectionValue, 1);
}

TEST(MainMenu, WhatsNewMovesTheCarListAlongWithItsCounter) {
  Menu menu;
  menu.Go({"new-cars", "new-in-list"});
  // The counter is an index from 0: at 7, one step back must show Cars()[6], which fails if list
  // and counter have moved apart.
  EXPECT_EQ(menu.manager().carSelectionValue, 7);
  EXPECT_TRUE(menu.OnStage("Ferrari488"));
  menu.Go({"previous"});
  EXPECT_TRUE(menu.OnStage(Cars()[6].tag));
  menu.Go({"next", "next", "next"});
  EXPECT_TRUE(menu.OnStage(Cars().back().tag));
  EXPECT_FALSE(menu.world().ui().Find("next")->interactable);
}

TEST(MainMenu, OffersTheStoreOnlyWhenTheSettingsNameOne) {
  Menu without;
  without.Go({"more-games"});
  EXPECT_FALSE(without.Shows("store"));

  Menu menu({.store_address = "https://example.org/tour"});
  std::string opened;
  menu.world().services().on_open_url.Bind([&](const std::string& url) { opened = url; });
  menu.Go({"more-games", "store", "quit"});
  EXPECT_EQ(opened, "https://example.org/tour");
  EXPECT_TRUE(menu.world().services().quit_requested());
}

TEST(MainMenu, ShowsTheBannerAtOnceAndAnInterstitialOnlyOnComingBack) {
  Menu menu({.adverts = {.typeOfAds = {TypeOfID::kBanner, TypeOfID::kInterstitial},
                         .ids = {{TypeOfPlatform::kAndroid, TypeOfID::kBanner, "banner"},
                                 {TypeOfPlatform::kAndroid, TypeOfID::kInterstitial, "page"}}}});
  EXPECT_TRUE(menu.Shows("banner"));
  EXPECT_FALSE(menu.Shows("advert-close"));
  // Opening the scene again in the same Drive is the coming back that brings the interstitial; the
  // first visit showed the banner alone.
  menu.Open("MainMenu 1");
  menu.Wait(1);
  menu.Go({"advert-close"});
  // Go has waited 0.45 s since the close and the sound is still off; 0.1 s more brings it back, so
  // the silence lasts about half a second.
  EXPECT_EQ(menu.world().audio().listener_volume(), 0);
  menu.Wait(0.1);
  EXPECT_EQ(menu.world().audio().listener_volume(), 1);
  EXPECT_TRUE(menu.Shows("banner"));
}

TEST(ClassicMenu, WalksItsPagesAndOpensOnTheOneItWasLeftOn) {
  Drive drive("ClassicMenu");
  for (const char* widget : {"cars", "next", "next"}) drive.Tap(widget);
  EXPECT_FALSE(drive.Shows("next"));
  for (const char* widget : {"instructions", "guide"}) drive.Tap(widget);
  drive.Wait(0.1);
  EXPECT_EQ(drive.world().scenes().current(), "HowToPlay");
  drive.Tap("back");
  drive.Wait(0.1);
  EXPECT_EQ(drive.world().scenes().current(), "MainMenu 1");

  drive.Open("ClassicMenu");
  // Nothing is tapped between opening and this check, so the page must have outlasted the visits
  // to HowToPlay and the main menu.
  EXPECT_TRUE(drive.Shows("vehicle-Alto"));
  for (const char* widget : {"about", "vehicles", "previous", "previous", "previous", "quit"}) {
    drive.Tap(widget);
  }
  EXPECT_TRUE(drive.world().services().quit_requested());
}

TEST(ClassicMenu, BackFromTheSecondPageOfBikesShowsTheFirstAndTryItOpensTheFirstBike) {
  Drive drive("ClassicMenu");
  for (const char* widget : {"bikes", "next", "previous"}) drive.Tap(widget);
  EXPECT_TRUE(drive.Shows("vehicle-ZX10"));
  for (const char* widget : {"about", "try"}) drive.Tap(widget);
  drive.Wait(0.1);
  EXPECT_EQ(drive.world().scenes().current(), "MotorhumScene-ZX10Classic");
}

TEST(HowToPlay, ItsTabPutsTheInstructionsAwayAndBringsThemBack) {
  Drive drive("HowToPlay");
  for (const bool shown : {false, true}) {
    drive.Tap("instructions");
    EXPECT_EQ(drive.world().root().Find("instruction-window")->shown(), shown);
    EXPECT_TRUE(drive.Shows("back"));
  }
}

TEST(ClassicMenu, AShortcutOpensTheVehicleThatItNamesAndEveryPageCanQuit) {
  for (const auto& [scene, tags] :
       {std::pair{"ClassicMenu", std::vector{"ZX10", "S1000RR", "Alto"}},
        {"HowToPlay", {"ZX10", "Ninja250", "CB400", "S1000RR", "Alto"}}}) {
    Drive drive;
    const auto open = [&drive, name = std::string_view(scene)] {
      drive.Open(name);
      // The classic menu has its shortcuts on the instructions page, while HowToPlay offers them
      // without a tap.
      if (name == "ClassicMenu") drive.Tap("instructions");
    };
    for (const std::string tag : tags) {
      open();
      drive.Tap("shortcut-" + tag);
      drive.Wait(0.1);
      EXPECT_EQ(drive.world().scenes().current(), "MotorhumScene-" + tag + "Classic");
    }
    open();
    drive.Tap("quit");
    EXPECT_TRUE(drive.world().services().quit_requested()) << scene;
  }
}

}  // namespace
}  // namespace motorhum
