/*
 * Combines an object's local position, rotation and scale with those of its ancestors. Nothing is
 * cached: each world getter walks up the parents, so a change to an ancestor shows in the next
 * read. The world setters go the other way and store a value relative to the parent.
 */
#include "platform/scene/transform.h"

#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

namespace motorhum {
namespace {

Quat Turn(Vec3 axis, float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

}  // namespace

Mat4 Transform::LocalMatrix() const {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns of the rotation puts the scale first: a point is scaled, then rotated,
  // then moved.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
  matrix[3] = Vec4(position, 1);
  return matrix;
}

Mat4 Transform::WorldMatrix() const {
  return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::WorldPosition() const {
  return parent_ ? Vec3(parent_->WorldMatrix() * Vec4(position, 1)) : position;
}

Quat Transform::WorldRotation() const {
  return parent_ ? parent_->WorldRotation() * rotation : rotation;
}

void Transform::SetWorldPosition(Vec3 world_position) {
  // Needs a parent matrix that can be inverted, so no ancestor may have a scale of 0 on an axis.
  position = parent_ ? Vec3(glm::inverse(parent_->WorldMatrix()) * Vec4(world_position, 1))
                     : world_position;
}

void Transform::SetWorldRotation(Quat world_rotation) {
  // Normalised so that rounding does not build up over many small turns.
  rotation = glm::normalize(parent_ ? glm::inverse(parent_->WorldRotation()) * world_rotation
                                    : world_rotation);
}

// The offset follows the rotation but not the scale: after a turn of 90 degrees about y, (0, 0,
// -1) moves the object along the parent's -x.
void Transform::Translate(Vec3 offset) { position += rotation * offset; }

void Transform::Rotate(Vec3 axis, float degrees) {
  // The turn stands on the right, which makes the axis the object's own; RotateAround puts it on
  // the left for a world axis.
  rotation = glm::normalize(rotation * Turn(axis, degrees));
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = Turn(axis, degrees);
  // Turning 90 degrees about y around (1, 0, 0) takes an object from (2, 0, 0) to (1, 0, -1).
  SetWorldPosition(point + turn * (WorldPosition() - point));
  SetWorldRotation(turn * WorldRotation());
}

void Transform::LookAt(Vec3 target, Vec3 up) {
  // `target` must differ from the object's position, and `up` must not lie along the line between
  // them, or no direction results.
  SetWorldRotation(glm::quatLookAtRH(glm::normalize(target - WorldPosition()), up));
}

}  // namespace motorhum
