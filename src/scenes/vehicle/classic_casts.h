// The vehicles that have a Classic scene, and the older menus that each of those holds.
#pragma once

#include <span>
#include <string_view>

namespace motorhum {

// A member of each family of older menus; empty where the scene has none.
struct ClassicCast {
  std::string_view tag;
  std::string_view options;
  std::string_view locations;
  std::string_view garage_road = {};  // a second location panel, beside the first
  std::string_view exhausts = {};     // without one, the controller opens its own drop-down
  std::string_view exhaust_note = {};
  std::string_view pops = {};
  std::string_view customize = {};  // holds the exhausts and the paint
  std::string_view paint = {};
  std::string_view vehicles = {};
  std::string_view back = {};  // without one, `navigation` leads back
  std::string_view navigation = {};
};

std::span<const ClassicCast> ClassicCasts();

}  // namespace motorhum
