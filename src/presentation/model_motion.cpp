/*
 * Moves vehicle models in three ways: by held keys, along a fixed course, and by pedal and
 * steering. Distances are scaled by the time step, but several turns are a fixed amount per call,
 * so those change with how often the method runs.
 */
#include "presentation/model_motion.h"

#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "presentation/member_row.h"

namespace motorhum {
namespace {

using Spin = KeyboardMoverRow::Spin;

constexpr Vec3 kForward = kAxisZ;
constexpr Vec3 kLeft = kAxisX;
constexpr Vec3 kRight{-1, 0, 0};
constexpr Vec3 kDown{0, -1, 0};

// A turn about it is to the right, and one about the other a lean to the left.
constexpr Vec3 kClockwiseY{0, -1, 0};
constexpr Vec3 kClockwiseZ{0, 0, -1};

constexpr float kReverseSpeed = 20;
constexpr float kDegreesPerSecond = 30;
constexpr float kDriveAwaySpeed = 350;

constexpr KeyboardMoverRow kMovers[] = {
    {"CarScript", 10, Spin::kNever},
    {"CarScriptHuracan", 50, Spin::kUntilSpaceIsHeld},
    {"NakedI4Bike", 50, Spin::kWhileSpaceIsHeld},
};

}  // namespace

const KeyboardMoverRow& KeyboardMoverRow::Named(std::string_view name) {
  return MemberRow(kMovers, name);
}

void KeyboardMover::FixedUpdate() {
  const Input& input = world().input();
  const float seconds = world().time().delta;
  // A step of 0.02 s turns the model by 0.6 degrees.
  const float degrees = kDegreesPerSecond * seconds;
  if (input.KeyHeld(Key::kUp)) transform().Translate(kForward * row_.forward_speed * seconds);
  if (input.KeyHeld(Key::kDown)) transform().Translate(kForward * -kReverseSpeed * seconds);
  if (input.KeyHeld(Key::kRight)) transform().Rotate(kClockwiseY, degrees);
  if (input.KeyHeld(Key::kLeft)) transform().Rotate(kClockwiseY, -degrees);
  const Spin now = input.KeyHeld(Key::kSpace) ? Spin::kWhileSpaceIsHeld : Spin::kUntilSpaceIsHeld;
  // `now` is never kNever, so a row with that value does not spin. The spin adds to a turn made by
  // the arrow keys.
  if (row_.spin == now) transform().Rotate(kClockwiseY, degrees);
}

void BikeTranslate::Update() {
  const float seconds = world().time().delta;
  // A reference, so each test below sees what the moves before it did to x.
  float& x = transform().position.x;
  const auto hurry_and_sink = [&](float hurry, float sink) {
    x -= hurry * seconds;
    transform().Translate(kDown * sink * seconds);
  };
  transform().Translate((kForward * kDriveAwaySpeed + kLeft * 15.F) * seconds);
  if (x > 500 && x <= 1000) {
    transform().Rotate(kClockwiseZ, -0.1F);
    hurry_and_sink(0, 2);
  }
  // More than one band can act in a frame: from x = 200.1, a step of 0.02 s takes off 0.4 here,
  // and at about 199.7 the next band applies too.
  if (x >= 200 && x <= 500) hurry_and_sink(20, 1);
  if (x > -600 && x < 200) hurry_and_sink(70, 1.7F);
  if (x < -600) hurry_and_sink(90, 12.5F);
}

void ZX10RBikeTranslate::Update() {
  const float seconds = world().time().delta;
  transform().Translate((kDown * kDriveAwaySpeed + kRight * 5.F * rightcorrection_) * seconds);
  // Each frame adds 0.1, which raises the sideways speed by 0.5 units per second.
  rightcorrection_ += 0.1F;
  transform().Rotate(kClockwiseY, 0.25F);
  transform().Translate(kForward * 1.5F * seconds);
}

void BikeConrollerZX10::FixedUpdate() {
  constexpr float kForwardSpeed = 10;
  constexpr float kMaxSteeringAngle = 10;
  const Input& input = world().input();
  const float steer = kMaxSteeringAngle * input.horizontal();
  log::Debug("Steering=");
  log::Debug("{}", steer);

  // An input of 1 gives a steer of 10, and so 0.1 sideways beside 10 forward.
  const Vec3 heading = kForward * kForwardSpeed + kRight * (steer / 100);
  // The pedal scales the whole vector: at a value of 0 the velocity is zero, and the tilt about
  // the x axis below is zero as well.
  Handlebar_.velocity = transform().WorldRotation() * heading * accelpedal_.value();
  // The velocity follows the steering input on every step, but the model itself turns only while
  // one of these keys is held.
  if (input.KeyHeld(Key::kRight) || input.KeyHeld(Key::kLeft)) {
    const float rightwards = glm::dot(Handlebar_.velocity, kRight);
    transform().Rotate(kClockwiseY, steer / 100);
    transform().Rotate(kAxisX, world().time().delta * steer * rightwards / -500);
  }
}

}  // namespace motorhum
