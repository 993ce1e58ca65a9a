/*
 * Tweens an alpha or a fill amount in the world's tweens through one shared getter and setter.
 */
#include "platform/ui/ui_tweens.h"

#include <algorithm>

#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"

namespace motorhum {
namespace {

// The back eases overshoot, and neither value means anything outside 0..1.
Tween& TweenFraction(Component& owner, float& fraction, float to, double seconds) {
  return owner.world().tweens().To(
      owner.object(), [&fraction] { return fraction; },
      [&fraction](float value) { fraction = std::clamp(value, 0.F, 1.F); }, to, seconds);
}

}  // namespace

Tween& TweenAlpha(CanvasGroup& group, float alpha, double seconds) {
  return TweenFraction(group, group.alpha, alpha, seconds);
}

Tween& TweenFill(Image& image, float fill_amount, double seconds) {
  return TweenFraction(image, image.fill_amount, fill_amount, seconds);
}

}  // namespace motorhum
