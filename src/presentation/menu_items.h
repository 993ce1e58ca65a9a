// The objects that the older menus show and hide, by the part that each plays.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "platform/scene/object.h"

namespace motorhum {

enum class MenuItem {
  // The entries under the options button.
  kLocationOptions,
  kExhaustOptions,
  kViewOptions,
  kPopsCracklesButton,
  kVehicleButton,
  kCustomizeButton,

  // What their drop-downs hold.
  kGarageButton,
  kRoadButton,
  kTunnelButton,
  kStockExhaust,
  kAkra1Exhaust,
  kAkra1CarbonExhaust,
  kAft1Exhaust,
  kTitExhaust,
  kBorla1Button,
  kRoushButton,
  kTurbochargerButton,
  kNormalMode,
  kSportMode,
  kPopsCracklesDropDown,
  kGT500Button,
  kGT350Button,
  kExhaustsButton,
  kPaintButton,
  kColorButtons,
  kCustomizeHelpMenu,

  kCantswitchExhaustNote,
  kCount,
};

class ItemSet {
 public:
  constexpr ItemSet() = default;
  constexpr ItemSet(std::initializer_list<MenuItem> items) {
    for (const MenuItem item : items) bits_ |= Bit(item);
  }

  constexpr bool Has(MenuItem item) const { return (bits_ & Bit(item)) != 0; }

 private:
  static_assert(static_cast<int>(MenuItem::kCount) <= 32);
  static constexpr std::uint32_t Bit(MenuItem item) { return 1U << static_cast<int>(item); }

  std::uint32_t bits_ = 0;
};

// A scene's object for each part. Those that it lacks stay null.
class MenuItems {
 public:
  Object*& operator[](MenuItem item) { return objects_[static_cast<std::size_t>(item)]; }
  Object* operator[](MenuItem item) const { return objects_[static_cast<std::size_t>(item)]; }

  void Show(ItemSet items, bool shown = true) const {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      if (items.Has(static_cast<MenuItem>(i))) SetShown(objects_[i], shown);
    }
  }
  void Hide(ItemSet items) const { Show(items, false); }

 private:
  std::array<Object*, static_cast<std::size_t>(MenuItem::kCount)> objects_{};
};

}  // namespace motorhum
