// The solid parts of a model as voxels, from which its soft shadows are worked out once: those in
// its own hollows, and the one on the ground. They cost nothing to draw afterwards.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math.h"
#include "platform/graphics/model.h"
#include "platform/graphics/shot.h"

namespace motorhum {

struct GroundShadow {
  Vec2 corner{0};  // x and z, in the model
  Vec2 extent{0};
  Size size;
  std::vector<std::uint8_t> darkness;  // rows along x
};

class Occluder {
 public:
  explicit Occluder(const PosedModel& posed);

  // Glass and lamps let light by, so switching a lamp on changes no shadow.
  static bool Blocks(const Material& material);

  // For each vertex, the share of the surroundings that it sees.
  std::vector<float> Openness(const Model::Primitive& primitive, const Mat4& to_model) const;
  GroundShadow Shadow() const;

 private:
  void Fill(const Vec3& a, const Vec3& b, const Vec3& c);
  float OpennessAt(const Vec3& point, const Vec3& normal) const;
  std::size_t IndexOf(const glm::ivec3& cell) const {
    return (static_cast<std::size_t>(cell.y) * cells_.z + cell.z) * cells_.x + cell.x;
  }

  float cell_size_ = 1;
  Vec3 origin_{0};
  glm::ivec3 cells_{0};
  std::vector<std::uint8_t> solid_;
  std::vector<Vec3> rays_;
};

}  // namespace motorhum
