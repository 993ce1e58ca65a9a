// What is each vehicle's own in its scene: its controller, and the buttons bound straight to it.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace motorhum {

class VehicleScene;

struct Wiring {
  std::string_view tag;
  void (*wire)(VehicleScene&);  // once the menus are built
};

// A table for each family of controllers.
std::span<const Wiring> SportBikeWirings();
std::span<const Wiring> SmallEngineWirings();
std::span<const Wiring> CarWirings();

inline std::vector<Wiring> AllWirings() {
  std::vector<Wiring> all;
  const auto add = [&all](std::span<const Wiring> family) {
    all.insert(all.end(), family.begin(), family.end());
  };
  add(SportBikeWirings());
  add(SmallEngineWirings());
  add(CarWirings());
  return all;
}

}  // namespace motorhum
