/*
 * Describes the older menus as rows of data, one table to a family. Each constructor picks its row
 * by member name and hands it to DropDown, whose Toggle, Shut and ToggleButton do the work behind
 * the methods in the header. Menus affect one another through the MenuFlags members their rows
 * point to, which live in the run state. Only OptionsButton and ExhaustOptions add behaviour of
 * their own, in Update, and they choose by row name. The exhaust arrow uses no row and keeps its
 * own turn counter.
 */
#include "controls/older_menus.h"

#include "platform/ui/widget.h"
#include "presentation/member_row.h"

namespace motorhum {
namespace {

using enum MenuItem;

// Shared by the Ninja250 and ZX10R rows below, so a change here alters both menus.
constexpr ItemSet kFourEntries{kLocationOptions, kExhaustOptions, kViewOptions,
                               kPopsCracklesButton};

// The Mustang and R34 rows are the ones that list flags in clears. Some of those flags are the
// button flags of rows further down: iR34thisCustomizebutton, for one, belongs to the button of
// R34Customizeoptions. Renaming or splitting such a flag means changing both tables.
constexpr DropDownRow kOptionsButtons[] = {
    {.name = "AltoOptionsButton", .shows = {kLocationOptions, kPopsCracklesButton}, .clicks = true},
    {.name = "CB400OptionsButton",
     .shows = {kLocationOptions, kExhaustOptions, kPopsCracklesButton},
     .clicks = true},
    {.name = "HuracanOptionsButton", .shows = {kLocationOptions, kExhaustOptions}, .clicks = true},
    {.name = "Jawa2sOptionsButton", .shows = {kLocationOptions, kExhaustOptions}, .clicks = true},
    {.name = "Ninja250OptionsButton", .shows = kFourEntries, .clicks = true},
    {.name = "ZX10ROptionsButton", .shows = kFourEntries, .clicks = true},
    {.name = "MustangOptionsButton",
     .shows = {kLocationOptions, kVehicleButton, kCustomizeButton},
     .clears = {&MenuFlags::iMsutangthisLocationbutton, &MenuFlags::iMsutangthisVehiclebutton,
                &MenuFlags::iMsutangthisCustomizebutton},
     .raises = true,
     .clicks = true},
    {.name = "R34OptionsButton",
     .shows = {kLocationOptions, kCustomizeButton, kPopsCracklesButton},
     .clears = {&MenuFlags::iR34thisLocationbutton, &MenuFlags::iR34thisPopsCracklesbutton,
                &MenuFlags::iR34thisCustomizebutton},
     .raises = true,
     .clicks = true,
     .log = {.open = "R34Option 1", .close = "R34Option 0"}},
};

// Four of these names, those of the CB400, Jawa2s, Ninja250 and ZX10R, also key a separate table
// in older_notes.cpp, where they select an engine controller instead of a menu.
// ExhaustOptions::Update compares against the CB400 name as text, so renaming that row here alone
// would silently end its special case.
constexpr DropDownRow kExhaustMenus[] = {
    {.name = "CB400ExhaustOptions",
     .flag = &MenuFlags::iCB400Exhaust1,
     .shows = {kStockExhaust, kAkra1Exhaust},
     .hides = {kLocationOptions, kPopsCracklesButton},
     .dismisses = {kCantswitchExhaustNote}},
    {.name = "HuracanExhaustOptions",
     .flag = &MenuFlags::iHuracanExhaust1,
     .shows = {kStockExhaust, kAkra1Exhaust},
     .hides = {kLocationOptions},
     .shuts = ItemSet{kNormalMode, kSportMode}},
    {.name = "Jawa2sExhaustOptions",
     .flag = &MenuFlags::iJawa2sExhaust1,
     .shows = {kStockExhaust},
     .hides = {kLocationOptions}},
    {.name = "Ninja250ExhaustOptions",
     .flag = &MenuFlags::iNinja250Exhaust1,
     .shows = {kStockExhaust, kAkra1Exhaust},
     .hides = {kViewOptions, kLocationOptions, kPopsCracklesButton},
     .dismisses = {kCantswitchExhaustNote}},
    {.name = "ZX10RExhaustOptions",
     .flag = &MenuFlags::iZX10RExhaust1,
     .shows = {kStockExhaust, kAkra1Exhaust},
     .hides = {kViewOptions, kLocationOptions, kPopsCracklesButton},
     .also_closes = {kAkra1CarbonExhaust},
     .shuts = ItemSet{kStockExhaust, kAkra1Exhaust, kAkra1CarbonExhaust},
     .dismisses = {kCantswitchExhaustNote}},
    {.name = "MustangExhaustOptions",
     .shows = {kRoushButton, kBorla1Button},
     .clears = {&MenuFlags::iMsutangthisCustomizebutton},
     .log = {.toggle = "Exhaust"}},
    {.name = "R34PartsOptions",
     .shows = {kStockExhaust, kAft1Exhaust, kTitExhaust, kTurbochargerButton},
     .clears = {&MenuFlags::iR34thisCustomizebutton},
     .log = {.toggle = "Exhaust"}},
};

// Only the R34 row names a button with a flag of its own. That flag is also in the clears of
// R34OptionsButton, which ties the two menus together.
constexpr DropDownRow kPopsMenus[] = {
    {.name = "CB400PopsCracklesMenu",
     .shows = {kPopsCracklesDropDown},
     .hides = {kExhaustOptions, kLocationOptions}},
    {.name = "FiestaPopsCracklesMenu",
     .shows = {kPopsCracklesDropDown},
     .hides = {kLocationOptions}},
    {.name = "Ninja400PopsCracklesMenu",
     .shows = {kPopsCracklesDropDown},
     .hides = {kExhaustOptions, kLocationOptions, kViewOptions}},
    {.name = "ZX10RPopsCracklesMenu",
     .shows = {kPopsCracklesDropDown},
     .hides = {kExhaustOptions, kLocationOptions, kViewOptions}},
    {.name = "R34PosCracklesMenu",
     .shows = {kPopsCracklesDropDown},
     .hides = {kLocationOptions},
     .button = {{kPopsCracklesButton}, &MenuFlags::iR34thisPopsCracklesbutton},
     .log = {.shut = "INside Custoimze 2"}},
};

// These rows and the paint rows of the same vehicle point at each other: a customize row clears
// the paint button's flag, and the paint row clears the customize button's flag. Keep both
// directions when adding a vehicle.
constexpr DropDownRow kCustomizeMenus[] = {
    {.name = "MustangCustomizeOptions",
     .flag = &MenuFlags::iMustangCustomize,
     .shows = {kExhaustsButton, kPaintButton},
     .clears = {&MenuFlags::iMsutangthisPaintbutton},
     .raises = true,
     .button = {{kCustomizeButton}, &MenuFlags::iMsutangthisCustomizebutton},
     .log = {.open = "INside Custoize"}},
    {.name = "R34Customizeoptions",
     .flag = &MenuFlags::iR34Customize,
     .shows = {kExhaustsButton, kPaintButton},
     .clears = {&MenuFlags::iR34thisPaintbutton},
     .raises = true,
     .button = {{kCustomizeButton}, &MenuFlags::iR34thisCustomizebutton},
     .log = {.open = "INside Custoimze 1", .shut = "INside Custoimze 2"}},
};

// Builds a paint row from the four things that differ between vehicles. The three flags have the
// same type, so swapping two of them still compiles; the order is the menu's own flag, then the
// customize button's, then the paint button's. For R34PaintOptions these are
// iR34PaintOptionButtons, iR34thisCustomizebutton and iR34thisPaintbutton.
constexpr DropDownRow PaintMenu(std::string_view name, MenuFlag open, MenuFlag customize_button,
                                MenuFlag paint_button) {
  return {.name = name,
          .flag = open,
          .shows = {kColorButtons},
          .clears = {customize_button},
          .button = {{kPaintButton}, paint_button},
          .log = {.button = "VehicleButton="}};
}

constexpr DropDownRow kPaintMenus[] = {
    PaintMenu("MustangPaintOptions", &MenuFlags::iMustangPaintOptionButtons,
              &MenuFlags::iMsutangthisCustomizebutton, &MenuFlags::iMsutangthisPaintbutton),
    PaintMenu("R34PaintOptions", &MenuFlags::iR34PaintOptionButtons,
              &MenuFlags::iR34thisCustomizebutton, &MenuFlags::iR34thisPaintbutton),
    PaintMenu("R35PaintOptions", &MenuFlags::iR35PaintOptionButtons,
              &MenuFlags::iR34thisCustomizebutton, &MenuFlags::iR35thisPaintbutton),
};

// MustangVehicleOptions in older_notes.cpp asks for the first row by its literal name, and
// CustomizeGT350OffNote there tests iMustangVehicle for 1. A change to that name or flag has to be
// carried over.
constexpr DropDownRow kVehicleMenus[] = {
    {.name = "MustangVehicleOptions",
     .flag = &MenuFlags::iMustangVehicle,
     .shows = {kGT500Button, kGT350Button},
     .button = {{kVehicleButton}, &MenuFlags::iMsutangthisVehiclebutton}},
    {.name = "R34VehicleOptions",
     .flag = &MenuFlags::iR34Vehicle,
     .shows = {kGT500Button, kGT350Button},
     .button = {{kVehicleButton}, &MenuFlags::iR34thisVehiclebutton},
     .log = {.button = "VehicleButton=", .button_flag = true}},
};

// This family has a single member, so its constructor passes the row straight on, without a
// lookup.
constexpr DropDownRow kHelpMenu{.name = "CustomizeHelpButton", .shows = {kCustomizeHelpMenu}};

}  // namespace

// The name must come from this family's own table; "ZX10ROptionsButton", for example, picks the
// row with the four shared entries.
OptionsButton::OptionsButton(Object& object, std::string_view member, RunState& run,
                             const MenuItems& items)
    : DropDown(object, MemberRow(kOptionsButtons, member), run, items) {}

void OptionsButton::Update() {
  // GT350Activate in older_notes.cpp sets iMustang to 350. The hide is repeated at each Update
  // because the row also lists kCustomizeButton in shows, so opening the menu can bring it back.
  // With 500 chosen this merely stops hiding the button; it does not show it.
  if (row_.name == "MustangOptionsButton" && run_.menus.iMustang == 350) {
    items_.Hide({kCustomizeButton});
  }
}

ExhaustOptions::ExhaustOptions(Object& object, std::string_view member, RunState& run,
                               const MenuItems& items)
    : DropDown(object, MemberRow(kExhaustMenus, member), run, items) {}

void ExhaustOptions::Update() {
  // A scene may leave this item unset, hence the null test before it is used.
  if (row_.name != "CB400ExhaustOptions" || !items_[kExhaustOptions]) return;
  if (auto* button = items_[kExhaustOptions]->Get<Button>()) {
    // Rewritten at each Update, so a value set elsewhere does not last. A switch of 0 makes the
    // button pressable and any other value blocks it.
    button->interactable = run_.console_switches.iZX10CameraSwitch == 0;
  }
}

PopsCracklesOptions::PopsCracklesOptions(Object& object, std::string_view member, RunState& run,
                                         const MenuItems& items)
    : DropDown(object, MemberRow(kPopsMenus, member), run, items) {}

CustomizeOptions::CustomizeOptions(Object& object, std::string_view member, RunState& run,
                                   const MenuItems& items)
    : DropDown(object, MemberRow(kCustomizeMenus, member), run, items) {}

PaintOptions::PaintOptions(Object& object, std::string_view member, RunState& run,
                           const MenuItems& items)
    : DropDown(object, MemberRow(kPaintMenus, member), run, items) {}

VehicleOptions::VehicleOptions(Object& object, std::string_view member, RunState& run,
                               const MenuItems& items)
    : DropDown(object, MemberRow(kVehicleMenus, member), run, items) {}

CustomizeHelpButton::CustomizeHelpButton(Object& object, RunState& run, const MenuItems& items)
    : DropDown(object, kHelpMenu, run, items) {}

// The counter says whose turn is next, not which button is showing. It starts at 1, so the first
// call shows stock, hides Akra1 and stores 2; the second does the reverse and stores 1 again.
void ZX10RExhaustOptionsArrow::StockAkra1ButtonsActive() {
  const bool stock = iZX10SwipeCounter_ == 1;
  items_.Show({kStockExhaust}, stock);
  items_.Show({kAkra1Exhaust}, !stock);
  iZX10SwipeCounter_ = stock ? 2 : 1;
}

}  // namespace motorhum
