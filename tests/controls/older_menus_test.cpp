/*
 * Drives the older menus without a real scene: a hidden object stands for each menu entry, and the
 * menus are pressed by calling their methods. The menus in a test share those entries and the
 * run's flags, so one menu's press can change what another finds. Most tests then compare the list
 * of entries showing, and the notes are checked against the clock because they vanish by
 * themselves.
 */
#include "controls/older_menus.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/navigation_options.h"
#include "controls/older_notes.h"
#include "presentation/vehicle_views.h"
#include "support/bare_world.h"

namespace motorhum {
namespace {

using enum MenuItem;
using Items = std::vector<MenuItem>;

class OlderMenus : public BareWorld {
 protected:
  static constexpr int kItemCount = static_cast<int>(kCount);

  OlderMenus() {
    // Each kind of entry needs an object of its own, as Showing looks at them all. The loop relies
    // on kCount being the last enumerator and on the values running from zero without gaps.
    for (int i = 0; i < kItemCount; ++i) items_[static_cast<MenuItem>(i)] = &Hidden();
  }

  // Builds a menu for the named member on a shown object. The same member can be added twice in a
  // test, which stands for a second visit with the flags of the first.
  template <typename Menu>
  Menu& Add(std::string_view member) {
    return Shown().Add<Menu>(member, run_, items_);
  }

  // The entries come in the order of the enumeration, not in the order they were shown, so
  // expected lists must be written in that order.
  Items Showing() const {
    Items showing;
    for (int i = 0; i < kItemCount; ++i) {
      if (items_[static_cast<MenuItem>(i)]->shown()) showing.push_back(static_cast<MenuItem>(i));
    }
    return showing;
  }

  MenuItems items_;
  // An alias for the run's own flags: what a test writes here, the menus read.
  MenuFlags& flags_ = run_.menus;
};

TEST_F(OlderMenus, ADropDownTakesThePlaceOfTheOtherEntriesAndGivesItBack) {
  Add<OptionsButton>("ZX10ROptionsButton").AllOptionButtonsActive();
  const Items entries = Showing();
  auto& menu = Add<ExhaustOptions>("ZX10RExhaustOptions");
  menu.Exhausts();
  EXPECT_EQ(Showing(), (Items{kExhaustOptions, kStockExhaust, kAkra1Exhaust}));
  // Entries that came up while the menu was open must go as well when it closes, leaving exactly
  // the list from before.
  items_.Show({kAkra1CarbonExhaust, kCantswitchExhaustNote});
  menu.Exhausts();
  EXPECT_EQ(Showing(), entries);

  flags_.iZX10RExhaust1 = 2;
  items_.Show({kCantswitchExhaustNote});
  menu.Exhausts();
  EXPECT_EQ(Showing(), entries) << "with a stray flag, only the note goes";
}

TEST_F(OlderMenus, ShuttingLeavesTheOtherEntriesHiddenUntilTheSecondPressAfterIt) {
  items_.Show({kExhaustOptions});
  auto& panel = Add<VehicleViews>("Jawa2sViews");
  panel.Locations();
  // Shutting the panel this way hides its places but does not bring back the entry hidden on
  // opening. The next press opens the panel again, and only the one after that restores the entry.
  panel.LocationsDeactivatefromOptions();
  EXPECT_EQ(Showing(), Items{});
  panel.Locations();
  EXPECT_EQ(Showing(), (Items{kGarageButton, kRoadButton, kTunnelButton}));
  panel.Locations();
  EXPECT_EQ(Showing(), Items{kExhaustOptions});
}

TEST_F(OlderMenus, OnlySomeMenusRememberFromTheLastVisitThatTheyWereOpen) {
  for (const char* member : {"CB400ExhaustOptions", "MustangExhaustOptions"}) {
    Add<ExhaustOptions>(member).Exhausts();
  }
  EXPECT_TRUE(Add<ExhaustOptions>("CB400ExhaustOptions").is_open());
  EXPECT_FALSE(Add<ExhaustOptions>("MustangExhaustOptions").is_open());
}

TEST_F(OlderMenus, AButtonToggleFollowsTheFlagThatOtherMenusWrite) {
  auto& fan = Add<OptionsButton>("MustangOptionsButton");
  auto& customize = Add<CustomizeOptions>("MustangCustomizeOptions");
  flags_.iMsutangthisCustomizebutton = 1;
  fan.AllOptionButtonsActive();
  customize.CustomizeButtonDeactivate();
  EXPECT_EQ(Showing(), (Items{kLocationOptions, kVehicleButton}));
  fan.AllOptionButtonsActive();
  Add<VehicleViews>("MustangViews").LocationsButtonDeactivate();
  EXPECT_EQ(Showing(), Items{kLocationOptions});

  flags_.iR34thisCustomizebutton = 1;
  // The member is the R35's, yet the flag it clears is the one named after the R34.
  Add<PaintOptions>("R35PaintOptions").PaintOptionButtons();
  EXPECT_EQ(flags_.iR34thisCustomizebutton, 0);
}

TEST_F(OlderMenus, TheGarageAndRoadToggleHidesThemOnlyInThePanelsThatClick) {
  for (const auto& [member, after_two] :
       {std::pair{"R34Views", Items{}}, {"CB400Views", {kGarageButton, kRoadButton}}}) {
    auto& panel = Add<VehicleViews>(member);
    // With iview at 2 a press leaves both buttons hidden. At 0 the first press shows them, and the
    // second hides them in the R34's panel but not in the CB400's.
    panel.iview = 2;
    panel.GarageRoadButtonsActive();
    EXPECT_EQ(Showing(), Items{});
    panel.iview = 0;
    panel.GarageRoadButtonsActive();
    EXPECT_EQ(Showing(), (Items{kGarageButton, kRoadButton}));
    panel.GarageRoadButtonsActive();
    EXPECT_EQ(Showing(), after_two) << member;
  }
}

TEST_F(OlderMenus, TheArrowOfThePlacesNeverReturnsToTheGarage) {
  items_.Show({kGarageButton});
  auto& arrow = Shown().Add<ZX10RViewButtonArrow>(items_);
  // After the road, the tunnel stays however often the arrow is pressed, while the counter goes on
  // changing between 3 and 2.
  for (const auto& [item, counter] :
       {std::pair{kRoadButton, 2}, {kTunnelButton, 3}, {kTunnelButton, 2}, {kTunnelButton, 3}}) {
    arrow.GarageRoadButtonsActive();
    EXPECT_EQ(Showing(), Items{item});
    EXPECT_EQ(arrow.iZX10SwipeCounter, counter);
  }
}

TEST_F(OlderMenus, TheExhaustNoteFollowsItsOwnEngineAndEndsWithTheFirstPress) {
  Object& note = Hidden();
  auto& script = Shown().Add<CantChangeExhaustNote>("Jawa2sExhaustOptions", run_, note);
  run_.Engine("AudioEngineNinja250").istartfromtouch = StartRequest::kRunning;
  script.ExhaustCantChangeNote();
  EXPECT_FALSE(note.shown());

  run_.Engine("AudioEngineJawa2s").istartfromtouch = StartRequest::kRunning;
  script.ExhaustCantChangeNote();
  Wait(1.9);
  EXPECT_TRUE(note.shown());
  // Pressed again at 1.9 s, the note is still gone at 2.1 s: its time runs from the first press,
  // and the second does not extend it.
  script.ExhaustCantChangeNote();
  Wait(0.2);
  EXPECT_FALSE(note.shown());
}

TEST_F(OlderMenus, TheGT350IsRefusedWhileTheEngineRunsAndHasNoCustomizeButton) {
  Object& note = Hidden();
  auto& bodies = Shown().Add<MustangVehicleOptions>(run_, items_, note);
  Add<OptionsButton>("MustangOptionsButton").AllOptionButtonsActive();
  // Held by reference, so the assignments below change the engine's request in the run itself.
  StartRequest& request = run_.Engine("AudioEngineMustang").istartfromtouch;
  request = StartRequest::kRunning;
  bodies.GT350Activate();
  Wait(2.9);
  EXPECT_TRUE(note.shown() && items_[kCustomizeButton]->shown());

  request = StartRequest::kStop;
  // Now the change is accepted, so the customize button goes. The note from the refusal, still up
  // at 2.9 s, has ended by 3.1 s.
  bodies.GT350Activate();
  Wait(0.2);
  EXPECT_FALSE(note.shown() || items_[kCustomizeButton]->shown());
}

TEST_F(OlderMenus, EachPlainLoadKeepsItsOwnIndex) {
  std::vector<std::string> names;
  for (int i = 0; i < 8; ++i) {
    // Each scene is named after its place in the build list, so the name of the current scene
    // tells which index was loaded.
    names.push_back(std::to_string(i));
    world_.scenes().Register({names.back(), [] {}, {}});
  }
  world_.scenes().SetBuildList(names);
  for (const auto& [member, method, index] : {std::tuple{"CB400Options", "CB400", "7"},
                                              {"Ninja250Options", "Ninja250", "3"},
                                              {"STripleOptions", "ZX10RStock", "2"},
                                              {"ZX10ROptions", "ZX10RAkra", "5"}}) {
    Shown().Add<NavigationOptions>(member, run_).Load(method);
    Frames(1);
    EXPECT_EQ(world_.scenes().current(), index);
  }
}

}  // namespace
}  // namespace motorhum
