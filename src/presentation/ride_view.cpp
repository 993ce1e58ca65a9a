/*
 * Derives what the viewer sees of a ride, frame by frame, from a body's places and speed. The
 * constructors record starting places, so objects must stand where they belong before these
 * behaviours are added. Wheels and scenery work from world positions alone, whatever it is that
 * moves them.
 */
#include "presentation/ride_view.h"

#include <cmath>

#include "platform/scene/world.h"

namespace motorhum {
namespace {

constexpr float kWheelRadius = 0.31F;

struct ChasePose {
  Vec3 eye;
  Vec3 target;
  float field_of_view;
};

constexpr ChasePose kStanding{{-1.3F, 1.4F, -4.3F}, {0, 0.5F, 0}, 44};
constexpr ChasePose kFlatOut{{0.3F, 1.45F, -3.4F}, {0, 0.5F, 0}, 60};
constexpr float kHalfWaySpeed = 12;  // metres a second
constexpr float kCameraLag = 0.6F;   // seconds

}  // namespace

SmoothRide::SmoothRide(Object& object, const Body& body)
    : Behaviour(object),
      body_(body),
      seat_(transform().position),
      before_(body.transform().WorldPosition()) {}

void SmoothRide::Update() {
  // The fraction of a step since the last whole one: 12.25 steps give a share of 0.25. The
  // tolerance keeps a time rounded to just under a whole step from giving nearly 1.
  const double steps = (world().time().now + kTimeTolerance) / kFixedStepSeconds;
  const auto share = static_cast<float>(steps - std::floor(steps));
  transform().SetWorldPosition(glm::mix(before_, body_.transform().WorldPosition(), share) + seat_);
}

RollingWheels::RollingWheels(Object& object, ModelInstance& model)
    : Behaviour(object),
      front_(model.NodeNamed("wheel-front").transform()),
      rear_(model.NodeNamed("wheel-rear").transform()),
      before_(transform().WorldPosition()) {}

void RollingWheels::Update() {
  const Vec3 now = transform().WorldPosition();
  // The sign is kept, so reversing rolls the wheels back, and sideways motion adds nothing.
  const float way = glm::dot(now - before_, transform().WorldRotation() * kAxisZ);
  before_ = now;
  for (Transform* wheel : {&front_, &rear_})
    wheel->Rotate(kAxisX, glm::degrees(way / kWheelRadius));
}

ChaseCamera::ChaseCamera(Object& object, const Body& body)
    : Behaviour(object), body_(body), camera_(object.Add<Camera>()) {}

void ChaseCamera::Update() {
  speed_ += (glm::length(body_.velocity) - speed_) * world().time().delta / kCameraLag;
  // 0 at rest, 0.5 at 12 m/s and 0.75 at 36: it nears 1 without reaching it.
  const float share = speed_ / (speed_ + kHalfWaySpeed);
  const Vec3 eye = glm::mix(kStanding.eye, kFlatOut.eye, share);
  const Vec3 target = glm::mix(kStanding.target, kFlatOut.target, share);
  transform().position = eye;
  transform().rotation = glm::quatLookAtRH(glm::normalize(target - eye), kAxisY);
  camera_.field_of_view = std::lerp(kStanding.field_of_view, kFlatOut.field_of_view, share);
}

void KeepsUp::Update() {
  const float z = leader_.WorldPosition().z;
  // With a period of 10, a leader at 26 gives 30. Zero must not reach the division.
  transform().position.z = period_ > 0 ? period_ * std::round(z / period_) : z;
}

}  // namespace motorhum
