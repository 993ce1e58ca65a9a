/*
 * Runs the older menu's scripts in a bare world, with one window object and one button that the
 * fixture owns and hands to them. The page script keeps its place in the preference
 * "iVehiclesMenu", so a test seeds that with Store, calls a button's method or runs a frame, and
 * reads the result with Stored. What a script shows or hides is judged on the same objects that it
 * was given.
 */
#include <gtest/gtest.h>

#include "platform/scene/world.h"
#include "platform/ui/widget.h"
#include "shell/build_index_menu.h"
#include "shell/vehicle_pages.h"

namespace motorhum {
namespace {

struct OlderMenu : testing::Test {
  // Adds another script to the world on each call, so a test calls it once and keeps the
  // reference.
  MainMenuVehiclesScript& Pages() {
    PageItems items;
    items[PageItem::kCarMenu] = &window;
    return world.AddObject("pages").Add<MainMenuVehiclesScript>(items, button);
  }
  void Store(int code) { world.preferences().SetInt("iVehiclesMenu", code); }
  int Stored() { return world.preferences().GetInt("iVehiclesMenu"); }

  // The world comes first because the window and the button below are made in it as the fixture is
  // built.
  World world;
  Object& window = world.AddObject("window");
  Button& button = world.AddObject("button").Add<Button>();
};

TEST_F(OlderMenu, TheArrowsStepThePageCode) {
  struct Case {
    int code, back, forward;
  };
  MainMenuVehiclesScript& pages = Pages();
  for (const Case& step : {Case{1, -9, 11},
                           {11, 1, 21},
                           {10001, 1, 10011},
                           {10021, 10011, 10031},
                           {20000, 20000, 10000},
                           {20001, 1, 10001},
                           {-9, -9, 1}}) {
    // An arrow overwrites the code, so each direction starts from a fresh store. From 10021 the
    // arrows give 10011 and 10031, while 20000 and -9 step back to themselves.
    Store(step.code);
    pages.BackButton();
    EXPECT_EQ(Stored(), step.back) << step.code;
    Store(step.code);
    pages.ForwardButton();
    EXPECT_EQ(Stored(), step.forward) << step.code;
  }
}

TEST_F(OlderMenu, AFirstRunShowsPageOneAndAnUnknownCodeChangesNothing) {
  window.Hide();
  MainMenuVehiclesScript& pages = Pages();
  world.Step();
  EXPECT_EQ(Stored(), 1);
  EXPECT_EQ(button.colors.pressed, Color::Bytes(0, 219, 213));
  // The window was hidden before the script was added, so finding it shown below means that page
  // one opened it and that 41 left it alone.
  Store(41);
  pages.VehiclesActivate();
  EXPECT_TRUE(window.shown());
  pages.CarsActivate();
  EXPECT_TRUE(window.shown()) << "a group's button only stores its page";
  pages.VehiclesActivate();
  EXPECT_FALSE(window.shown());
}

TEST_F(OlderMenu, TheHowToPlayToggleHidesFirst) {
  auto& script = world.AddObject("help").Add<HowToPlayScript>(window, button);
  for (const bool shown : {false, true, false}) {
    script.HowToPLayButton();
    EXPECT_EQ(window.shown(), shown);
  }
}

TEST_F(OlderMenu, TheMustangsBodyButtonsStayHiddenOnceItsButtonHasBeen) {
  Object& gt350 = world.AddObject("gt350");
  Object& gt500 = world.AddObject("gt500");
  world.AddObject("test").Add<MustangVehiclesTest>(window, gt350, gt500);
  world.Step();
  EXPECT_TRUE(gt350.shown() && gt500.shown());
  for (const bool shown : {false, true}) {
    window.SetShown(shown);
    world.Step();
    EXPECT_FALSE(gt350.shown() || gt500.shown());
  }
}

}  // namespace
}  // namespace motorhum
