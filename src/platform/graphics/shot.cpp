/*
 * Poses a model's nodes and places a camera to frame points. The posed nodes share their indices
 * with the model's nodes, and an empty matrix marks a hidden one. ShownPoints passes over those,
 * so hide first if its points are to be framed.
 */
#include "platform/graphics/shot.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

namespace motorhum {

PosedModel PosedModel::AtRest(std::shared_ptr<const Model> model) {
  PosedModel posed{.materials = model->materials};
  for (const Model::Node& node : model->nodes) posed.nodes.emplace_back(node.to_model);
  posed.model = std::move(model);
  return posed;
}

void PosedModel::Hide(std::string_view name) {
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const Model::Node& node = model->nodes[i];
    // A child looks at its parent's matrix, so parents must come before their children in the
    // list.
    if (node.name == name || (node.parent && !nodes[*node.parent])) nodes[i].reset();
  }
}

std::vector<Vec3> PosedModel::ShownPoints() const {
  std::vector<Vec3> points;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (!nodes[i]) continue;
    for (const Model::Primitive& primitive : model->nodes[i].primitives) {
      for (const Model::Vertex& vertex : primitive.vertices) {
        points.emplace_back(*nodes[i] * Vec4{vertex.position, 1});
      }
    }
  }
  return points;
}

Viewpoint Viewpoint::Framing(std::span<const Vec3> points, const Angle& angle, float aspect,
                             float share) {
  const Quat turn = glm::angleAxis(glm::radians(angle.yaw), Vec3{0, 1, 0}) *
                    glm::angleAxis(glm::radians(-angle.pitch), Vec3{1, 0, 0});
  const Vec2 slope = Vec2{aspect, 1} * std::tan(glm::radians(angle.field_of_view / 2)) * share;
  // Each side of the view is pushed in until it touches a point; the eye is where the sides meet.
  Bounds low;
  Bounds high;
  for (const Vec3& point : points) {
    const Vec3 seen = glm::conjugate(turn) * point;
    low.Include({Vec2{seen} - slope * seen.z, 0});
    high.Include({Vec2{seen} + slope * seen.z, 0});
  }
  // Without points there is nothing to frame, and the default viewpoint is returned.
  if (low.empty()) return {};
  // With a slope of 0.5 and points at x = -1 and 1, z = 0, the sides are 2 apart and the distance
  // is 2. The larger of the two distances lets both axes fit.
  const Vec2 distance = Vec2{high.max - low.min} / (2.F * slope);
  const Vec3 eye{Vec2{high.max + low.min} / 2.F, std::max(distance.x, distance.y)};
  return {glm::translate(glm::mat4_cast(turn), eye), angle.field_of_view};
}

}  // namespace motorhum
