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
    if (node.name == name || (node.parent && !nodes[*node.parent])) nodes[i].reset();
  }
}

Bounds PosedModel::ShownBounds() const {
  Bounds bounds;
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    if (!nodes[i]) continue;
    const Model::Node& node = model->nodes[i];
    for (const Model::Primitive& primitive : node.primitives) {
      for (const Model::Vertex& vertex : primitive.vertices) {
        bounds.Include(node.to_model * Vec4{vertex.position, 1});
      }
    }
  }
  return bounds;
}

Viewpoint Viewpoint::Framing(const Bounds& bounds, float yaw, float pitch, float field_of_view,
                             float aspect) {
  const Quat turn = glm::angleAxis(glm::radians(yaw), Vec3{0, 1, 0}) *
                    glm::angleAxis(glm::radians(-pitch), Vec3{1, 0, 0});
  const Vec2 slope = Vec2{aspect, 1} * std::tan(glm::radians(field_of_view / 2));
  float distance = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 side = Vec3(corner & 1, (corner >> 1) & 1, corner >> 2) - 0.5F;
    const Vec3 seen = glm::inverse(turn) * (side * bounds.size());
    const Vec2 needed = glm::abs(Vec2{seen}) / slope + seen.z;
    distance = std::max({distance, needed.x, needed.y});
  }
  const Vec3 eye = bounds.center() + turn * Vec3{0, 0, distance};
  return {glm::translate(Mat4{1}, eye) * glm::mat4_cast(turn), field_of_view};
}

}  // namespace motorhum
