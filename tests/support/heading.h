// Which way a model faces about the vertical, for the tests of everything that turns one: the
// turntables, the keyboard movers, the drag bike's steering.
#pragma once

#include <cmath>

#include "platform/scene/object.h"

namespace motorhum {

// Degrees to the right of +z, as seen from above: the way that "turn y by t" turns for a
// positive t, and the right arrow turns a model. `nose` is the model's own forward axis.
inline float DegreesToTheRight(const Object& object, Vec3 nose = kAxisZ) {
  const Vec3 way = object.transform().WorldRotation() * nose;
  return glm::degrees(std::atan2(-way.x, way.z));
}

}  // namespace motorhum
