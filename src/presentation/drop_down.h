// The three operations that all the older menus are made of: open or close a drop-down, shut it,
// and hide or show its button. Each family of menus gives them its own names and its members' rows.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/run_state.h"
#include "platform/scene/behaviour.h"
#include "presentation/menu_items.h"

namespace motorhum {

using MenuFlag = int MenuFlags::*;

struct ButtonToggle {
  ItemSet button;
  MenuFlag flag = nullptr;
};

// Developer log lines, by the operation that writes them.
struct MenuLog {
  std::string_view toggle = {};
  std::string_view open = {};
  std::string_view close = {};
  std::string_view shut = {};
  std::string_view button = {};
  bool button_flag = false;  // its value follows that line
};

struct DropDownRow {
  std::string_view name;
  MenuFlag flag = nullptr;  // without one, the menu forgets with the scene that it was open
  ItemSet shows = {};
  ItemSet hides = {};                   // while it is open
  ItemSet also_closes = {};             // hidden as it closes, though opening does not show them
  std::optional<ItemSet> shuts = {};    // what shutting hides, where that is not `shows`
  ItemSet dismisses = {};               // hidden by every toggle and by shutting
  std::array<MenuFlag, 3> clears = {};  // flags of buttons, set to 0 as it opens
  bool raises = false;                  // and to 1 as it closes
  ButtonToggle button = {};
  bool clicks = false;
  MenuLog log = {};
};

class DropDown : public Behaviour {
 public:
  bool is_open() const { return flag_ == 1; }

 protected:
  DropDown(Object& object, const DropDownRow& row, RunState& run, const MenuItems& items);

  void Toggle();
  // Unlike closing, it does not bring back what opening hid.
  void Shut();
  void ToggleButton();

  const DropDownRow& row_;
  RunState& run_;
  const MenuItems items_;

 private:
  void Open();
  void Close();
  void SetButtonFlags(int value);

  int own_flag_ = 0;
  int& flag_;
};

}  // namespace motorhum
