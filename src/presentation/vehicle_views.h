// The older menus' location panels. They only show the three buttons: the place itself is changed
// by the engine's controller.
#pragma once

#include <string_view>

#include "presentation/drop_down.h"

namespace motorhum {

class VehicleViews : public DropDown {
 public:
  // `member` is such as "ZX10RViews".
  VehicleViews(Object& object, std::string_view member, RunState& run, const MenuItems& items);

  void Locations() { Toggle(); }
  void LocationsDeactivatefromOptions() { Shut(); }
  void LocationsButtonDeactivate() { ToggleButton(); }
  void GarageRoadButtonsActive();

  int iview = 0;  // counts GarageRoadButtonsActive, which acts at 0 and 1 only

 private:
  bool toggles_with_click_;
};

// Steps from the garage's button to the road's and the tunnel's, and never comes round again.
class ZX10RViewButtonArrow : public Component {
 public:
  ZX10RViewButtonArrow(Object& object, const MenuItems& items) : Component(object), items_(items) {}

  void GarageRoadButtonsActive();

  int iZX10SwipeCounter = 1;

 private:
  MenuItems items_;
};

}  // namespace motorhum
