/*
 * Shows and hides the buttons for the places where a vehicle can stand. The table configures the
 * shared DropDown for each vehicle's panel, while the GarageRoadButtonsActive methods keep a small
 * counter between presses to decide what appears next. In both classes a counter outside its
 * expected range makes the press do nothing.
 */
#include "presentation/vehicle_views.h"

#include <algorithm>

#include "core/audio_controller.h"
#include "presentation/member_row.h"

namespace motorhum {
namespace {

using enum MenuItem;

constexpr ItemSet kPlaces{kGarageButton, kRoadButton, kTunnelButton};

constexpr DropDownRow kPanels[] = {
    {.name = "ZX10RViews",
     .shows = kPlaces,
     .hides = {kExhaustOptions, kViewOptions, kPopsCracklesButton}},
    {.name = "AltoViews", .shows = kPlaces, .hides = {kPopsCracklesButton}},
    {.name = "CB400Views", .shows = kPlaces, .hides = {kExhaustOptions, kPopsCracklesButton}},
    {.name = "Jawa2sViews", .shows = kPlaces, .hides = {kExhaustOptions}},
    {.name = "Ninja250Views2",
     .shows = kPlaces,
     .hides = {kExhaustOptions, kPopsCracklesButton, kViewOptions},
     .shuts = ItemSet{kGarageButton, kRoadButton, kTunnelButton, kPopsCracklesButton}},
    // Its entry for the drive modes stands where the others have their exhausts.
    {.name = "HuracanViews", .shows = kPlaces, .hides = {kExhaustOptions}},
    {.name = "MustangViews",
     .shows = kPlaces,
     .clears = {&MenuFlags::iMsutangthisCustomizebutton},
     .button = {{kLocationOptions}, &MenuFlags::iMsutangthisLocationbutton}},
    {.name = "R34Views",
     .shows = kPlaces,
     .clears = {&MenuFlags::iR34thisCustomizebutton},
     .button = {{kLocationOptions}, &MenuFlags::iR34thisLocationbutton}},
    // These two have GarageRoadButtonsActive and nothing else.
    {.name = "FiestaViews"},
    {.name = "Ninja250Views"},
};

// The other panels show both buttons at every press, in silence.
constexpr std::string_view kTogglingWithClick[] = {"HuracanViews", "MustangViews", "R34Views",
                                                   "FiestaViews", "Ninja250Views"};

}  // namespace

// The name is looked up twice, for the panel's row and in the list of toggling panels, so a new
// panel that should toggle has to be entered in both.
VehicleViews::VehicleViews(Object& object, std::string_view member, RunState& run,
                           const MenuItems& items)
    : DropDown(object, MemberRow(kPanels, member), run, items),
      toggles_with_click_(std::ranges::count(kTogglingWithClick, member) > 0) {}

void VehicleViews::GarageRoadButtonsActive() {
  if (iview != 0 && iview != 1) return;
  if (toggles_with_click_) PlayClick(run_, Click::kOptionElementTap);
  // A toggling panel shows the pair when iview is 0 and hides it when it is 1. For the others the
  // second test is true, so they show it whatever iview holds, though it still flips.
  items_.Show({kGarageButton, kRoadButton}, iview == 0 || !toggles_with_click_);
  iview = 1 - iview;
}

// From 1, the road button replaces the garage button and the counter becomes 2. From 2, the tunnel
// button replaces the road button and it becomes 3. From 3, the same buttons are set again and it
// returns to 2, so presses after the first alternate between 2 and 3.
void ZX10RViewButtonArrow::GarageRoadButtonsActive() {
  if (iZX10SwipeCounter < 1 || iZX10SwipeCounter > 3) return;
  const bool first = iZX10SwipeCounter == 1;
  items_.Show({first ? kRoadButton : kTunnelButton});
  items_.Hide({first ? kGarageButton : kRoadButton});
  iZX10SwipeCounter = iZX10SwipeCounter == 2 ? 3 : 2;
}

}  // namespace motorhum
