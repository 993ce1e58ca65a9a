// The older generation of a vehicle's option menus. They only show and hide buttons, which call the
// engine's controller themselves; keeping the menus of a scene in step is left to its wiring. Each
// class is a family, and `member` names one of its rows, such as "ZX10ROptionsButton".
#pragma once

#include <string_view>

#include "presentation/drop_down.h"

namespace motorhum {

class OptionsButton : public DropDown {
 public:
  OptionsButton(Object& object, std::string_view member, RunState& run, const MenuItems& items);

  void AllOptionButtonsActive() { Toggle(); }

  // The Mustang's keeps the customize button from the GT350.
  void Update() override;
};

class ExhaustOptions : public DropDown {
 public:
  ExhaustOptions(Object& object, std::string_view member, RunState& run, const MenuItems& items);

  void Exhausts() { Toggle(); }
  void ExhaustsDeactivatefromOptions() { Shut(); }

  // The CB400's cannot be pressed in the console view.
  void Update() override;
};

class PopsCracklesOptions : public DropDown {
 public:
  PopsCracklesOptions(Object& object, std::string_view member, RunState& run,
                      const MenuItems& items);

  void PopsCracklesMenu() { Toggle(); }
  void PopsCracklesDropDownDeactivate() { Shut(); }
  void PosCracklesButtonDeactivate() { ToggleButton(); }
};

class CustomizeOptions : public DropDown {
 public:
  CustomizeOptions(Object& object, std::string_view member, RunState& run, const MenuItems& items);

  void Customize() { Toggle(); }
  void CustomizeDeactivate() { Shut(); }
  void CustomizeButtonDeactivate() { ToggleButton(); }
};

class PaintOptions : public DropDown {
 public:
  PaintOptions(Object& object, std::string_view member, RunState& run, const MenuItems& items);

  void PaintOptionButtons() { Toggle(); }
  void PaintOptionButtonsDeactivate() { Shut(); }
  void PaintButtonDeactivate() { ToggleButton(); }
};

class VehicleOptions : public DropDown {
 public:
  VehicleOptions(Object& object, std::string_view member, RunState& run, const MenuItems& items);

  void Vehicles() { Toggle(); }
  void VehicleDeactivate() { Shut(); }
  void VehicleButtonDeactivate() { ToggleButton(); }
};

class CustomizeHelpButton : public DropDown {
 public:
  CustomizeHelpButton(Object& object, RunState& run, const MenuItems& items);

  void CustomizeHelpActivate() { Toggle(); }
};

// Shows the stock exhaust's button and the Akra1's by turns.
class ZX10RExhaustOptionsArrow : public Component {
 public:
  ZX10RExhaustOptionsArrow(Object& object, const MenuItems& items)
      : Component(object), items_(items) {}

  void StockAkra1ButtonsActive();

 private:
  MenuItems items_;
  int iZX10SwipeCounter_ = 1;
};

class CorvetteCanvasButtonsOff : public Component {
 public:
  CorvetteCanvasButtonsOff(Object& object, Object& console)
      : Component(object), console_(console) {}

  void CanvasOff() { console_.Hide(); }
  void CanvasOn() { console_.Show(); }

 private:
  Object& console_;
};

}  // namespace motorhum
