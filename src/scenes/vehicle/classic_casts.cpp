/*
 * Names the older menus that make up each vehicle's classic scene. The scene table matches a row's
 * tag with that of a wiring and passes the row to BuildClassicMenus; a vehicle without a row gets
 * no classic scene. A field that a row leaves out keeps its default, as exhausts does for the
 * Alto. One menu may fill two fields, as ZX10RExhaustOptions does for the ZX10, and several
 * vehicles may share one, as R34Views shows. The names are plain text that the compiler does not
 * check, so copy them exactly, capitals included.
 */
#include "scenes/vehicle/classic_casts.h"

namespace motorhum {
namespace {

// The Speed Triple, the Vespa, the R35 and the Corvette have few older menus of their own, and
// borrow the rest from their nearest kin.
// clang-format off
constexpr ClassicCast kCasts[] = {
    {.tag = "ZX10", .options = "ZX10ROptionsButton", .locations = "ZX10RViews",
     .exhausts = "ZX10RExhaustOptions", .exhaust_note = "ZX10RExhaustOptions",
     .pops = "ZX10RPopsCracklesMenu", .navigation = "ZX10ROptions"},
    {.tag = "STriple", .options = "ZX10ROptionsButton", .locations = "ZX10RViews",
     .exhaust_note = "CantChangeExhaustNoteSTriple", .pops = "ZX10RPopsCracklesMenu",
     .navigation = "STripleOptions"},
    {.tag = "CB400", .options = "CB400OptionsButton", .locations = "CB400Views",
     .exhausts = "CB400ExhaustOptions", .exhaust_note = "CB400ExhaustOptions",
     .pops = "CB400PopsCracklesMenu", .navigation = "CB400Options"},
    {.tag = "Ninja250", .options = "Ninja250OptionsButton", .locations = "Ninja250Views2",
     .garage_road = "Ninja250Views", .exhausts = "Ninja250ExhaustOptions",
     .exhaust_note = "Ninja250ExhaustOptions", .pops = "Ninja400PopsCracklesMenu",
     .navigation = "Ninja250Options"},
    {.tag = "Jawa", .options = "Jawa2sOptionsButton", .locations = "Jawa2sViews",
     .exhausts = "Jawa2sExhaustOptions", .exhaust_note = "Jawa2sExhaustOptions",
     .navigation = "Jawa2sOptions"},
    {.tag = "Vespa", .options = "Jawa2sOptionsButton", .locations = "Jawa2sViews",
     .exhausts = "Jawa2sExhaustOptions", .back = "Vespa2sBackButton", .navigation = "CarOptions"},
    {.tag = "Alto", .options = "AltoOptionsButton", .locations = "AltoViews",
     .garage_road = "FiestaViews", .pops = "FiestaPopsCracklesMenu", .back = "AltoBackButton",
     .navigation = "CarOptions"},
    {.tag = "S1000RR", .options = "HuracanOptionsButton", .locations = "HuracanViews",
     .exhausts = "HuracanExhaustOptions", .navigation = "HuracanOptions"},
    {.tag = "Mustang", .options = "MustangOptionsButton", .locations = "MustangViews",
     .exhausts = "MustangExhaustOptions", .customize = "MustangCustomizeOptions",
     .paint = "MustangPaintOptions", .vehicles = "MustangVehicleOptions",
     .back = "MustangBackButton", .navigation = "CarOptions"},
    {.tag = "GTRR34", .options = "R34OptionsButton", .locations = "R34Views",
     .exhausts = "R34PartsOptions", .pops = "R34PosCracklesMenu",
     .customize = "R34Customizeoptions", .paint = "R34PaintOptions", .back = "R34BackButton",
     .navigation = "CarOptions"},
    {.tag = "GTRR35", .options = "R34OptionsButton", .locations = "R34Views",
     .exhausts = "R34PartsOptions", .pops = "R34PosCracklesMenu",
     .customize = "R34Customizeoptions", .paint = "R35PaintOptions", .back = "R35BackButton",
     .navigation = "CarOptions"},
    {.tag = "CorvetteZR1", .options = "R34OptionsButton", .locations = "R34Views",
     .exhausts = "R34PartsOptions", .pops = "R34PosCracklesMenu",
     .customize = "R34Customizeoptions", .paint = "R34PaintOptions",
     .vehicles = "R34VehicleOptions", .back = "CorvetteBackButton", .navigation = "CarOptions"},
};
// clang-format on

}  // namespace

// The scene builders keep references to single rows, which works because the table is static and
// never changes. Keep one row to a tag: a second would register another scene under the same name.
// Removing a row also removes its classic scene, which the build list may still name. The order of
// the rows does not matter to the build list, which has its own.
std::span<const ClassicCast> ClassicCasts() { return kCasts; }

}  // namespace motorhum
