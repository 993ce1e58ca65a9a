// The colours that the painters offer, and how a shade slider changes each.
#pragma once

#include <string_view>

#include "platform/base/math.h"

namespace motorhum {

namespace paint {

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};
inline constexpr Color kYellow = Color::Bytes(255, 235, 4);
inline constexpr Color kMagenta{1, 0, 1};
inline constexpr Color kGrey{0.5F, 0.5F, 0.5F};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{1, 1, 1};

}  // namespace paint

struct PaletteColor {
  // `shade` counts up to 1 either way.
  Color Shaded(float shade) const;

  constexpr PaletteColor Logging(std::string_view line) const {
    return {name, pure, shaded, tinted, line};
  }

  std::string_view name;
  Color pure;
  Color shaded = pure;             // at a shade of 1
  Color tinted = pure;             // at a shade of -1
  std::string_view log_line = {};  // written whenever it is painted
};

}  // namespace motorhum
