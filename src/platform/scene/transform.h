// Where an object is, relative to its parent. Angles are in degrees and turn right-handed.
#pragma once

#include "platform/base/math.h"

namespace motorhum {

inline constexpr Vec3 kAxisX{1, 0, 0};
inline constexpr Vec3 kAxisY{0, 1, 0};
inline constexpr Vec3 kAxisZ{0, 0, 1};

class Transform {
 public:
  explicit Transform(const Transform* parent) : parent_(parent) {}

  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};

  Mat4 LocalMatrix() const;
  Mat4 WorldMatrix() const;
  Vec3 WorldPosition() const;
  Quat WorldRotation() const;
  void SetWorldPosition(Vec3 world_position);
  void SetWorldRotation(Quat world_rotation);

  // Along and about the object's own axes.
  void Translate(Vec3 offset);
  void Rotate(Vec3 axis, float degrees);

  // `point`, `axis`, `target` and `up` are in world space.
  void RotateAround(Vec3 point, Vec3 axis, float degrees);
  // Turns the object's -z, along which cameras and lights face, towards `target`.
  void LookAt(Vec3 target, Vec3 up = kAxisY);

 private:
  const Transform* parent_;
};

}  // namespace motorhum
