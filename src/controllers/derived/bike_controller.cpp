/*
 * Each physics step turns the engine's road speed into a velocity along the body's own axis, then
 * leans the model by the stick or the keys and turns the object with it. The velocity is written
 * first, because its sideways part weakens the turn. A crash in OnContact sets a flag that ends
 * these steps for good.
 */
#include "controllers/derived/bike_controller.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/world.h"

namespace motorhum {
namespace {

// Five units of 1/18 m a second are one km/h: at 90 the body gets 90 * 5 / 18 = 25 m/s.
constexpr float kUnitsPerRoadSpeed = 5;
constexpr float kCrashSpeed = 200 * BikeController::kMetresPerUnit;
constexpr float kNoSteeringSpeed = 1500 * BikeController::kMetresPerUnit;

constexpr float kMaxSteeringAngle = 20;
constexpr float kSteeringRate = 30;
constexpr float kRightingRate = 10;

constexpr float kMaxLeanAngle = 40;
constexpr float kLeanPerSecond = 30;
constexpr float kUprightLean = 5;

}  // namespace

BikeController::BikeController(Object& object, const EngineState& engine, Body& body, Object& model)
    : Behaviour(object), engine_(engine), cube_(body), BikeZX10_(model) {}

void BikeController::FixedUpdate() {
  if (crashed_ || engine_.gear <= 0) return;
  const float speed = engine_.bikespeed * kUnitsPerRoadSpeed * kMetresPerUnit;
  cube_.velocity = transform().WorldRotation() * kAxisX * -speed;

  const float axis = stick_ != 0 ? stick_ : world().input().horizontal();
  const float lean_step = kLeanPerSecond * world().time().delta;
  // An axis at its very end steers no more than one at rest.
  if (axis != 0 && std::abs(axis) < 1) {
    const float right = std::copysign(1.F, axis);
    // Only a lean to the steered side counts: at 40 degrees left, steering left ends the step
    // here, turn included, while steering right still works.
    if (-right * anglelean_ >= kMaxLeanAngle) return;
    Lean(-right * lean_step);
    TurnRight(right * kSteeringRate * (1 - std::abs(cube_.velocity.x) / kNoSteeringSpeed));
  } else if (std::abs(anglelean_) >= kUprightLean) {
    // It goes on round the bend, more gently, as it comes upright.
    const float right = -std::copysign(1.F, anglelean_);
    Lean(right * lean_step);
    TurnRight(right * kRightingRate);
  }
}

void BikeController::OnContact(std::string_view other_object) {
  constexpr std::string_view kTrack[] = {kLeftWall, kRightWall, kStartArea, kStrip, kRunOff};
  const bool hard = std::abs(cube_.velocity.x) > kCrashSpeed;
  if (crashed_ || !hard || std::ranges::count(kTrack, other_object) > 0) return;
  // The flag is set before the event, so a listener already sees the crash, and later hits raise
  // nothing.
  crashed_ = true;
  BikeZX10_.Hide();
  on_crash.Raise();
}

void BikeController::Lean(float degrees) {
  anglelean_ += degrees;
  BikeZX10_.transform().Rotate(kAxisZ, -degrees);
}

void BikeController::TurnRight(float rate) {
  // With no sideways speed, steering gives 20 * 30 / 100 = 6 degrees a second, and righting 2.
  const float steering = kMaxSteeringAngle * rate * world().time().delta;
  transform().Rotate(kAxisY, -steering / 100);
}

}  // namespace motorhum
