/*
 * Computes each easing curve directly from the time, running from 0 to 1 up to rounding.
 */
#include "platform/tween/ease.h"

#include <cmath>
#include <numbers>

namespace motorhum {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr float kOvershoot = 1.70158F;

// Dips below 0 first: at t = 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
float InBack(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }

}  // namespace

float Eased(Ease ease, float t) {
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kInSine:
      return 1 - std::cos(t * kQuarterTurn);
    case Ease::kOutSine:
      return std::sin(t * kQuarterTurn);
    case Ease::kOutQuad:
      return t * (2 - t);
    case Ease::kInBack:
      return InBack(t);
    case Ease::kOutBack:
      // The same curve reversed in time and value, so it rises past 1 before it settles.
      return 1 - InBack(1 - t);
  }
  return t;
}

}  // namespace motorhum
