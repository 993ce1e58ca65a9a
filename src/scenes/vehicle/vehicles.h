// The eighteen vehicles: what the menu says of each, and what its scene offers. The builders of a
// vehicle scene lay everything out from its row.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/base/math.h"

namespace motorhum {

enum class VehicleKind { kCar, kBike };

// One button of the exhaust panel. On a bike, choice n shows the model's node `silencer-n`.
struct ExhaustChoice {
  std::string_view widget;
  std::string_view label;
};

// Controls that only some scenes have.
struct VehicleFeatures {
  bool turbo = false;
  bool supercharger = false;
  bool gears = false;      // with clutch and launch control
  bool no_launch = false;  // but without the latter
  bool console_view = false;
  bool settings_window = false;
  bool stripes = false;
  bool liveries = false;
  bool smokes = false;          // its pipes puff smoke, not flames
  bool steady_warning = false;  // the refusal of an exhaust comes and goes without a fade
  bool brisk_warning = false;   // or fades out a little sooner
};

// The member of each family of behaviours that the scene holds; empty where it has none.
struct VehicleCast {
  std::string_view controller;  // also names the engine state block
  std::string_view camera;
  std::string_view ui;  // decides the options of the fan, the sport switch and the colour picker
  std::string_view hints = {};
  std::string_view slot_painter = {};
  std::string_view simple_painter = {};
  std::string_view view_switch = {};
  std::string_view needle = {};
  std::string_view turntable = {};
};

struct TachometerScale {
  int top_rpm;
  int redline_rpm;
};

struct Vehicle {
  std::string_view tag;  // names the scene and the model
  std::string_view name;
  std::string_view engine_line;
  VehicleKind kind;
  Color default_color;
  TachometerScale tachometer;
  std::span<const ExhaustChoice> exhausts;
  VehicleFeatures features;
  VehicleCast cast;

  bool is_bike() const { return kind == VehicleKind::kBike; }
  std::string SceneName() const;
};

// The bike that rides in the drag race.
inline constexpr std::string_view kDragBike = "ZX10";

// The cars, then the bikes, each in the order of the menu's list.
std::span<const Vehicle> AllVehicles();
std::span<const Vehicle> Cars();
std::span<const Vehicle> Bikes();

// Throws std::out_of_range for an unknown tag.
const Vehicle& VehicleTagged(std::string_view tag);

}  // namespace motorhum
