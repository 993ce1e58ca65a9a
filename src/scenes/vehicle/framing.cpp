#include "scenes/vehicle/framing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "platform/graphics/model.h"
#include "platform/scene/transform.h"
#include "platform/ui/canvas_view.h"

namespace motorhum {
namespace {

// The part of the canvas that the vehicle may fill: the orbit area, above the tachometer.
constexpr float kHalfWidth = 530;
constexpr float kFloor = 308;
constexpr float kCeiling = 970;

constexpr float kBearing = 50;   // from the nose
constexpr float kClimb = 0.16F;  // of the eye above the vehicle's middle, for each metre away
constexpr float kNearest = 2;
constexpr float kFarthest = 8;  // the places leave no more room
constexpr float kDistanceStep = 0.05F;
constexpr std::size_t kVertexStride = 16;

// A sample of the model's points, each as its distance from the orbit's axis and its height.
std::vector<Vec2> Profile(const Model& model) {
  std::vector<Vec2> profile;
  for (const Model::Node& node : model.nodes) {
    for (const Model::Primitive& primitive : node.primitives) {
      for (std::size_t i = 0; i < primitive.vertices.size(); i += kVertexStride) {
        const Vec3 point = node.to_model * Vec4{primitive.vertices[i].position, 1};
        profile.emplace_back(std::hypot(point.x, point.z), point.y);
      }
    }
  }
  return profile;
}

// How far from the level, and from straight ahead, an orbiting eye sees the model reach, in
// radians.
struct Reach {
  float down = 0;
  float up = -1;
  float aside = 0;
};

Reach ReachOf(const std::vector<Vec2>& profile, Vec2 eye) {
  Reach slopes;
  for (const Vec2 point : profile) {
    const float near = (point.y - eye.y) / std::max(eye.x - point.x, kDistanceStep);
    const float far = (point.y - eye.y) / (eye.x + point.x);
    slopes.down = std::min(slopes.down, near);
    slopes.up = std::max({slopes.up, near, far});
    slopes.aside = std::max(slopes.aside, point.x / eye.x);
  }
  return {std::atan(slopes.down), std::atan(slopes.up), std::asin(std::min(slopes.aside, 1.F))};
}

}  // namespace

void FrameVehicle(Transform& camera, float field_of_view, const Model& model) {
  const float focal_length = kCanvasCentre.y / std::tan(glm::radians(field_of_view / 2));
  const Reach room{std::atan((kFloor - kCanvasCentre.y) / focal_length),
                   std::atan((kCeiling - kCanvasCentre.y) / focal_length),
                   std::atan(kHalfWidth / focal_length)};

  const std::vector<Vec2> profile = Profile(model);
  Vec2 eye{kNearest, model.bounds.center().y + kClimb * kNearest};
  Reach reach = ReachOf(profile, eye);
  while (eye.x < kFarthest &&
         (reach.aside > room.aside || reach.up - reach.down > room.up - room.down)) {
    eye += Vec2{1, kClimb} * kDistanceStep;
    reach = ReachOf(profile, eye);
  }

  // What room is left goes mostly above the vehicle, which should stand low in the picture.
  const float spare = (room.up - room.down) - (reach.up - reach.down);
  const float tilt = reach.down - room.down - spare / 4;
  const Model::Node* tip = model.FindNode("exhaust-tip-0");
  camera.position = {0, eye.y, 0};
  camera.Rotate(kAxisY, tip && tip->to_model[3].x > 0 ? -kBearing : kBearing);
  camera.Translate(kAxisZ * eye.x);
  camera.Rotate(kAxisX, glm::degrees(tilt));
}

}  // namespace motorhum
