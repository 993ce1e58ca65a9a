// Where things lie on a vehicle's canvas. The controls keep to the sides, so that x 400 to 1500 is
// free for orbiting and the bottom centre for the banner.
#pragma once

#include "platform/base/math.h"
#include "scenes/kit/theme.h"

namespace motorhum::layout {

inline constexpr float kCell = theme::kTarget;
inline constexpr float kPitch = kCell + 12;  // from one row of buttons to the next
inline constexpr float kTileRadius = 24;

// The left column is four cells wide.
inline constexpr float kLeft = 16;
inline constexpr float kColumnWidth = 4 * kCell;
inline constexpr float kTopRow = 1012;

inline constexpr Vec2 kBack{kLeft + kCell / 2, kTopRow};
inline constexpr Vec2 kOptions{kBack.x, kTopRow - kPitch};
inline constexpr Vec2 kPaint{kBack.x + kPitch, kOptions.y};
inline constexpr Vec2 kSeat{kPaint.x + kPitch, kOptions.y};

// Between the orbit area and the throttle.
inline constexpr float kRightColumn = 1624;
inline constexpr float kRightColumnWidth = 240;

}  // namespace motorhum::layout
