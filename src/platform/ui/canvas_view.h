// The canvas is 1920 x 1080 units with its origin at the lower left. It is scaled to fit the
// window and centred in it.
#pragma once

#include <algorithm>

#include "platform/base/math.h"

namespace motorhum {

inline constexpr Vec2 kCanvasSize{1920, 1080};
inline constexpr Vec2 kCanvasCentre{960, 540};

// An upright box in canvas units.
struct Area {
  Vec2 low{};
  Vec2 high{};

  bool Contains(Vec2 point) const {
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
  }
  Area Within(const Area& other) const {
    return {glm::max(low, other.low), glm::min(high, other.high)};
  }
  Area Around(const Area& other) const {
    return {glm::min(low, other.low), glm::max(high, other.high)};
  }
  bool empty() const { return low.x >= high.x || low.y >= high.y; }
  bool operator==(const Area&) const = default;
};

struct CanvasView {
  Vec2 window = kCanvasSize;  // pixels

  // Pixels to a canvas unit.
  float scale() const { return std::min(window.x / kCanvasSize.x, window.y / kCanvasSize.y); }

  // All that the window shows: the canvas and the margins of a wider or taller window.
  Area visible() const {
    const Vec2 half = window / (2 * scale());
    return {kCanvasCentre - half, kCanvasCentre + half};
  }

  // `pixel` counts from the window's upper left.
  Vec2 ToCanvas(Vec2 pixel) const {
    return visible().low + Vec2{pixel.x, window.y - pixel.y} / scale();
  }
};

}  // namespace motorhum
