/*
 * Holds the fixed table of vehicles and hands out views and references into it. A row ties a tag
 * to what the menu says of the vehicle, its exhaust buttons, its extra controls and the names of
 * the behaviours in its scene. The table lasts as long as the program and is never written to, so
 * callers may keep what they get. The cars have to stand before the bikes, because the two shorter
 * lists are cut out by position and not by kind.
 */
#include "scenes/vehicle/vehicles.h"

#include <cstddef>
#include <stdexcept>

#include <fmt/core.h>

namespace motorhum {
namespace {

using enum VehicleKind;

// A carbon silencer has no sound set of its own.
constexpr ExhaustChoice kSportBikeExhausts[] = {
    {"set-0", "Stock"}, {"set-1", "Akra"}, {"carbon", "Carbon"}};
// The widgets are those of the sport bikes; only the first label differs.
// VehicleScene::BindBikeExhausts looks up "set-0", "set-1" and "carbon" by name and throws if one
// is not there, so a label can change freely but a widget name cannot.
constexpr ExhaustChoice kCb400Exhausts[] = {
    {"set-0", "BMS"}, {"set-1", "Akra"}, {"carbon", "Carbon"}};
// Shared by the Ninja 250, the Jawa and the Vespa. It has no "carbon", which BindBikeExhausts asks
// for, so that helper does not fit a panel made from this list.
constexpr ExhaustChoice kSmallBikeExhausts[] = {
    {"set-0", "Stock"}, {"set-1", "Yoshi"}, {"set-2", "BMS"}};
// Five rows share this list, so a change shows on the R35, the Aventador, the Supra, the F488 and
// the Hellcat alike. The Huracan and the Alto give an empty list instead and offer no choice.
constexpr ExhaustChoice kCarExhausts[] = {
    {"set-0", "Stock"}, {"set-1", "Race"}, {"set-2", "Titanium"}};
// A row holds only a span over this array, and so does the copy of the row that a VehicleScene
// keeps. The array therefore needs static storage.
constexpr ExhaustChoice kMustangExhausts[] = {{"set-0", "Roush"}, {"set-1", "Borla"}};
constexpr ExhaustChoice kR34Exhausts[] = {{"set-0", "Stock"}, {"set-1", "Borla"}};
// The third is the sound from inside under the view that is there.
constexpr ExhaustChoice kCorvetteExhausts[] = {
    {"set-0", "Outside"}, {"set-1", "Inside"}, {"cabin", "Cabin"}};

// Leaves a livery as it is, and is no colour that a painter gives: theirs take the livery off.
constexpr Color kUnderLivery = Color::Bytes(254, 255, 254);

// Must equal the number of kCar rows at the head of kVehicles. Rows 0 to 9 run from the Huracan to
// the Alto, rows 10 to 17 from the ZX-10R to the Vespa. A new car goes in before the ZX-10R and
// raises this by one; if it stayed at 10, the last car would turn up among the bikes.
constexpr std::size_t kCarCount = 10;

// clang-format off
constexpr Vehicle kVehicles[] = {
    {"S1000RR", "Huracan", "5.2 L V10", kCar, Color::Bytes(88, 190, 28),
     {9000, 8000}, {}, {.console_view = true},
     {.controller = "AudioEngineS1000RRAkra", .camera = "HuracanCameraZoom",
      .ui = "UiLamborghiniController", .hints = "AnimatedArrow1HuracanScript",
      .simple_painter = "ChangeColourHuracan", .view_switch = "HuracanCameraViewChange",
      .turntable = "HuracanRotate"}},
    {"Mustang", "Mustang", "Cross-plane and flat-plane V8", kCar, Color::Bytes(18, 66, 176),
     {8000, 7000}, kMustangExhausts, {.stripes = true, .steady_warning = true},
     {.controller = "AudioEngineMustang", .camera = "MustangCameraZoom",
      .ui = "UiMustangController", .hints = "AnimatedArrow1MustangScript",
      .slot_painter = "ChangeColorMustang"}},
    {"GTRR34", "GT-R R34", "2.6 L turbo inline six", kCar, Color::Bytes(22, 84, 200),
     {8000, 7000}, kR34Exhausts, {.turbo = true, .settings_window = true},
     {.controller = "AudioEngineR34", .camera = "R34CameraZoom", .ui = "UiR34Controller",
      .slot_painter = "ChangeColorR34"}},
    {"GTRR35", "GT-R R35", "3.8 L twin-turbo V6", kCar, Color::Bytes(122, 127, 134),
     {8000, 7000}, kCarExhausts, {.turbo = true, .settings_window = true},
     {.controller = "AudioEngineR35", .camera = "R35CameraZoom", .ui = "UiR35Controller",
      .slot_painter = "ChangeColorR35"}},
    {"CorvetteZR1", "Corvette ZR1", "6.2 L cross-plane V8", kCar, Color::Bytes(248, 196, 12),
     {8000, 7000}, kCorvetteExhausts,
     {.turbo = true, .console_view = true, .settings_window = true},
     {.controller = "AudioEngineCorvette", .camera = "CorvetteCameraZoom",
      .ui = "UICorvetteeController", .hints = "AnimatedArrow1CorvetteScript",
      .slot_painter = "ChangeColorCorvette", .view_switch = "CameraViewChange"}},
    {"Aventador", "Aventador", "6.5 L V12", kCar, Color::Bytes(236, 237, 240),
     {9000, 8000}, kCarExhausts, {.turbo = true, .settings_window = true},
     {.controller = "AudioEngineAventador", .camera = "AventadorCameraZoom",
      .ui = "UiAventadorController", .slot_painter = "ChangeColorR35"}},
    {"Supra", "Supra", "3.0 L turbo inline six", kCar, Color::Bytes(244, 104, 14),
     {9000, 7500}, kCarExhausts, {.turbo = true, .settings_window = true},
     {.controller = "AudioEngineSupra", .camera = "SupraCameraZoom", .ui = "UiSupraController"}},
    {"Ferrari488", "F488", "3.9 L turbo flat-plane V8", kCar, Color::Bytes(204, 14, 18),
     {8000, 7000}, kCarExhausts, {.turbo = true, .settings_window = true},
     {.controller = "AudioEngineF488", .camera = "F488CameraZoom", .ui = "UiF488Controller",
      .slot_painter = "ChangeColorR35"}},
    {"Hellcat", "Hellcat", "6.2 L supercharged V8", kCar, kUnderLivery,
     {8000, 5000}, kCarExhausts,
     {.turbo = true, .supercharger = true, .settings_window = true, .liveries = true},
     {.controller = "AudioEngineHellcat", .camera = "HellcatCameraZoom",
      .ui = "UiHellcatController", .slot_painter = "ChangeColorR35"}},
    {"Alto", "Alto", "0.8 L inline three", kCar, Color::Bytes(186, 190, 196),
     {7000, 5500}, {}, {},
     {.controller = "AudioEngineAlto", .camera = "AltoCameraZoom", .ui = "UiAltoController",
      .hints = "AnimatedArrow1Script", .simple_painter = "ChangeColourAlto",
      .turntable = "FiestaRotate"}},
    {"ZX10", "ZX-10R", "998 cc inline four", kBike, Color::Bytes(78, 184, 24),
     {15000, 14000}, kSportBikeExhausts, {.gears = true, .console_view = true},
     {.controller = "AudioEngine", .camera = "ZX10RCameraZoom", .ui = "UiZx10RController",
      .hints = "AnimatedArrow1ZX10RScript", .simple_painter = "ChangeColour",
      .view_switch = "ZX10CameraViewChange", .turntable = "ZX10Rscript"}},
    {"ZX25", "ZX-25R", "249 cc inline four", kBike, Color::Bytes(96, 200, 30),
     {15000, 14000}, kSportBikeExhausts, {.gears = true, .console_view = true},
     {.controller = "AudioEngineZX25", .camera = "ZX25CameraZoom", .ui = "UiZx25RController",
      .view_switch = "ZX10CameraViewChange", .needle = "RPMNeedleRotateZX25"}},
    {"H2", "H2", "998 cc supercharged inline four", kBike, Color::Bytes(102, 108, 118),
     {15000, 14000}, kSportBikeExhausts,
     {.supercharger = true, .gears = true, .console_view = true},
     {.controller = "AudioEngineH2", .camera = "H2CameraZoom", .ui = "UiH2Controller",
      .view_switch = "ZX10CameraViewChange", .needle = "TransparentRPMConsoleH2"}},
    {"STriple", "Speed Triple", "1050 cc inline three", kBike, Color::Bytes(232, 233, 236),
     {15000, 11000}, kSportBikeExhausts,
     {.gears = true, .console_view = true, .brisk_warning = true},
     {.controller = "AudioEngineSTriple", .camera = "STripleCameraZoom",
      .ui = "UiTriumphController", .simple_painter = "ChangeColorSPTriple",
      .view_switch = "ZX10CameraViewChange", .needle = "TransparentRPMConsoleSTriple"}},
    {"CB400", "CB400", "399 cc inline four", kBike, Color::Bytes(190, 18, 24),
     {15000, 14000}, kCb400Exhausts, {},
     {.controller = "AudioEngineI4", .camera = "CB400CameraZoom", .ui = "UICb400Controller",
      .hints = "AnimatedArrow1I4Script", .simple_painter = "ChangeColorI4",
      .view_switch = "ZX10CameraViewChange"}},
    {"Ninja250", "Ninja 250", "249 cc parallel twin", kBike, Color::Bytes(20, 78, 204),
     {15000, 12500}, kSmallBikeExhausts, {.console_view = true},
     {.controller = "AudioEngineNinja250", .camera = "Ninja250CameraZoom",
      .ui = "UiNinjaController", .hints = "AnimatedArrow1Ninja250Script",
      .simple_painter = "ChangeColourN250", .view_switch = "Ninja250CameraViewChange",
      .turntable = "Ninja250Rotate"}},
    {"Jawa", "Jawa", "250 cc two-stroke single", kBike, Color::Bytes(112, 18, 30),
     {8000, 6000}, kSmallBikeExhausts, {.smokes = true},
     {.controller = "AudioEngineJawa2s", .camera = "Jawa2sCameraZoom", .ui = "UiJawaController",
      .hints = "AnimatedArrow1Jawa2sScript", .simple_painter = "ChangeColorI4"}},
    {"Vespa", "Vespa", "150 cc two-stroke single", kBike, Color::Bytes(150, 200, 222),
     {8000, 6000}, kSmallBikeExhausts, {.smokes = true},
     {.controller = "AudioEngineVespa2s", .camera = "Jawa2sCameraZoom", .ui = "UiVespaController",
      .simple_painter = "ChangeColorVespa2s"}},
};
// clang-format on

}  // namespace

// The tag counts here, not the name on the menu: the Huracan's row is tagged "S1000RR", so its
// scene is "MotorhumScene-S1000RR". Whatsnewbutton spells out the scene names of the F488 and the
// H2, so a new tag for either has to be carried over there.
std::string Vehicle::SceneName() const { return fmt::format("MotorhumScene-{}", tag); }

std::span<const Vehicle> AllVehicles() { return kVehicles; }
std::span<const Vehicle> Cars() { return AllVehicles().first(kCarCount); }
// Runs from row 10 to the end, so a bike appended to the table is included without a change to the
// count.
std::span<const Vehicle> Bikes() { return AllVehicles().subspan(kCarCount); }

// Searches in table order and returns the table's own row, not a copy. Tags have to be unique,
// since the later of two equal ones would never be found.
const Vehicle& VehicleTagged(std::string_view tag) {
  for (const Vehicle& vehicle : kVehicles) {
    // The whole tag has to match, case included: neither "zx10" nor the menu's name "ZX-10R" finds
    // the row tagged "ZX10".
    if (vehicle.tag == tag) return vehicle;
  }
  throw std::out_of_range(fmt::format("there is no vehicle tagged '{}'", tag));
}

}  // namespace motorhum
