// The older scenes' buttons that lead elsewhere: back, to a place in the build list, or out.
#pragma once

#include <string_view>

#include "presentation/vehicle_back_button.h"

namespace motorhum {

struct NavigationRow;

class NavigationOptions : public VehicleBackButton {
 public:
  // `member` is such as "CB400Options".
  NavigationOptions(Object& object, std::string_view member, RunState& run);

  // One of the member's plain loads, such as "MainMenu". They stop no engine.
  bool HasLoad(std::string_view method) const;
  void Load(std::string_view method) const;

  bool can_quit() const;
  void QuitGame() const;

 private:
  const NavigationRow& row_;
};

}  // namespace motorhum
