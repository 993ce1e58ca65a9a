/*
 * Converts between a rect's fractions and canvas points, and enters canvases and groups where the
 * Ui's walk finds them.
 */
#include "platform/ui/rect.h"

#include <glm/matrix.hpp>

#include "platform/scene/world.h"

namespace motorhum {

Rect& Rect::Of(Object& object) {
  Rect* rect = object.Get<Rect>();
  return rect ? *rect : object.Add<Rect>();
}

Vec2 Rect::ToCanvas(Vec2 fraction) const {
  // The middle, (0.5, 0.5), is the object's origin; (1, 0.5) of a rect 200 wide is local (100, 0).
  return transform().WorldMatrix() * Vec4((fraction - 0.5F) * size, 0, 1);
}

Vec2 Rect::ToFraction(Vec2 point) const {
  const Mat4 matrix = transform().WorldMatrix();
  // The rect's full edges on the canvas; a zero size or scale would leave no inverse.
  const glm::mat2 axes{size.x * Vec2(matrix[0]), size.y * Vec2(matrix[1])};
  return glm::inverse(axes) * (point - Vec2(matrix[3])) + 0.5F;
}

Canvas::Canvas(Object& object, int layer) : Component(object), layer_(layer) {
  world().ui().Add(*this);
}

Canvas::~Canvas() { world().ui().Remove(*this); }

CanvasGroup::CanvasGroup(Object& object, float initial_alpha, bool initially_interactable)
    : Component(object), alpha(initial_alpha), interactable(initially_interactable) {
  Rect::Of(object).group = this;
}

}  // namespace motorhum
