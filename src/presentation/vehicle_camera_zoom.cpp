/*
 * Orbits a camera about a vehicle by touch, and swings it to the exhaust on request. Update turns
 * one finger's movement into samples, whose mean drives short bursts of rotation that run on as
 * routines after the finger lifts. Each burst also books its turn, negated, in anglerotcamera_,
 * and ExhaustViewCamera spends that balance over a fixed number of frames. Hiding the object ends
 * the routines, so OnHidden must settle what they left undone.
 */
#include "presentation/vehicle_camera_zoom.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/log.h"
#include "platform/graphics/camera.h"
#include "platform/scene/world.h"
#include "presentation/member_row.h"

namespace motorhum {
namespace {

constexpr Vec2 kGestureCorner{400, 120};  // the lower left of the area that takes gestures
constexpr float kDragGain = 0.2F * 2;
constexpr float kPinchGain = 0.35F * 0.1F;
constexpr float kMaxFieldOfView = 70;

// One burst turns the camera by 7/20 of the mean sample. In a steady drag of 10 units a frame the
// sample is 4 in size, and seven bursts together turn 7 * 4 / 20 = 1.4 degrees a frame.
constexpr int kInertiaSteps = 7;
constexpr float kInertiaDivisor = 20;
constexpr int kExhaustSteps = 20;
constexpr float kExhaustZoomStep = 1.5F;

// Three of the rows below test this switch, the one that ZX10CameraViewChange writes.
constexpr auto kZx10Switch = &ConsoleSwitches::iZX10CameraSwitch;
constexpr auto kNinja250Switch = &ConsoleSwitches::iNinja250CameraSwitch;

constexpr CameraLog kLogsDrag{.samples = true};
constexpr CameraLog kLogsOrbit{.samples = true, .inertia = true};
constexpr CameraLog kLogsTurn{.exhaust_turn = true};
constexpr CameraLog kLogsAll{true, true, true};

// clang-format off
constexpr CameraRow kCameras[] = {
    // name                       gate  x max  field of view
    {"AltoCameraZoom",            2000, 1300, 55, 55, kLogsAll},
    {"AventadorCameraZoom",       2500, 1300, 40, 55, kLogsDrag, true},
    {"CB400CameraZoom",           3000, 1300, 35, 40, kLogsAll},
    {"CorvetteCameraZoom",        2000, 1300, 40, 55, kLogsDrag, true, true},
    {"CorvetteConsoleCameraZoom", 2500, 1000, 40, 55, kLogsOrbit, true, false, true},
    {"F488CameraZoom",            2500, 1300, 40, 55, kLogsDrag, true},
    {"H2CameraZoom",              3000, 1500, 35, 40, kLogsTurn},
    {"HellcatCameraZoom",         2500, 1300, 40, 55, kLogsDrag, true},
    {"HuracanCameraZoom",         2500, 1300, 40, 55, kLogsOrbit},
    {"Jawa2sCameraZoom",          2500, 1300, 35, 40, kLogsAll},
    {"MustangCameraZoom",         2500, 1300, 40, 55, kLogsOrbit},
    {"Ninja250CameraZoom",        3000, 1500, 35, 40, kLogsAll, false, false, false, kNinja250Switch},
    {"R34CameraZoom",             2500, 1300, 40, 55, kLogsOrbit, true},
    {"R35CameraZoom",             2500, 1300, 40, 55, kLogsDrag, true},
    {"STripleCameraZoom",         3000, 1500, 35, 40, kLogsTurn, false, false, false, kZx10Switch},
    {"SupraCameraZoom",           2500, 1300, 40, 55, kLogsDrag, true},
    {"ZX10RCameraZoom",           3000, 1500, 35, 40, kLogsTurn, false, false, false, kZx10Switch},
    {"ZX25CameraZoom",            3000, 1500, 35, 40, kLogsTurn, false, false, false, kZx10Switch},
};
// clang-format on

// Shortens the swing by one or two whole turns. It stops in the same place either way.
float LessWholeTurns(float degrees) {
  const float size = std::abs(degrees);
  // The remainder keeps its sign: 500 becomes 140 and -800 becomes -80. 720 is left out because
  // its remainder is 0, which would be no swing at all. Sizes up to 360 and from 1080 also pass
  // unchanged.
  const bool shortens = size > 360 && size < 1080 && size != 720;
  return shortens ? std::fmod(degrees, 360.F) : degrees;
}

}  // namespace

const CameraRow& CameraRow::Named(std::string_view name) { return MemberRow(kCameras, name); }

VehicleCameraZoom::VehicleCameraZoom(Object& object, const CameraRow& row, const RunState& run,
                                     const EngineState& engine, Camera& camera, const Object& model)
    : Behaviour(object), row_(row), run_(run), engine_(engine), camera_(camera), model_(model) {}

// The centre of the orbit is fixed here, so a model that moves later does not take it along.
void VehicleCameraZoom::Start() { point_ = model_.transform().WorldPosition(); }

void VehicleCameraZoom::Update() {
  if (isUiOpened && !row_.looks_from_inside) return;

  const auto touches = world().input().touches();
  if (touches.empty()) {
    // Launches a further burst in each frame without a touch until some burst ends and clears the
    // flag. After a long drag that comes soon, since older bursts are already near their end.
    if (inertia_pending_) StartRoutine("DissipativeRotation2", DissipativeRotation2());
  } else if (TakesGestureAt(touches[0].position)) {
    // Only the first finger has to be inside the area. Three or more fingers do nothing.
    if (touches.size() == 1) Drag(touches[0].movement.x);
    if (touches.size() == 2) Pinch(touches[0], touches[1]);
  }
}

void VehicleCameraZoom::ExhaustViewCamera() {
  const bool in_console_view = row_.console_check && run_.console_switches.*row_.console_check == 1;
  // A swing in progress must finish first, since a second one would overwrite its step and count.
  if (exhaust_steps_left_ > 0 || in_console_view || !visible()) return;

  // An orbit of 40 degrees has left -40 here. The first request makes that 140, or 7 degrees a
  // frame, and ends opposite the opening side. A later one keeps -40 and goes back by 2 degrees a
  // frame.
  if (!std::exchange(irotatecamera_, true)) anglerotcamera_ += 180;
  if (row_.logs.exhaust_turn) log::Debug("AnglerotcameraFinal={}", anglerotcamera_);
  // The balance is emptied before the swing starts, so whatever inertia adds during the swing
  // counts towards the next request.
  exhaust_step_ = LessWholeTurns(std::exchange(anglerotcamera_, 0)) / kExhaustSteps;
  exhaust_steps_left_ = kExhaustSteps;
  StartRoutine("ExhaustViewCameraSlowRotate", ExhaustViewCameraSlowRotate());
}

// Hiding ends the routines, so what is left of a turn is owed to the next request.
void VehicleCameraZoom::OnHidden() {
  Behaviour::OnHidden();
  // Hidden after 5 of 20 steps of 7 degrees, it owes 15 * 7 = 105. Zeroing the count also lets the
  // next request through.
  anglerotcamera_ += exhaust_step_ * static_cast<float>(std::exchange(exhaust_steps_left_, 0));
  inertia_pending_ = false;
}

bool VehicleCameraZoom::TakesGestureAt(Vec2 point) const {
  const bool inside =
      point.x < row_.x_max && point.y > kGestureCorner.y && point.x > kGestureCorner.x;
  // The row's gate is compared with either the state code or the engine speed, so its number must
  // suit the one chosen.
  const int engine = row_.gates_on_state_code ? Code(engine_.itrate) : engine_.rpm1;
  const bool window_open = row_.settings_gate && run_.settings.iSettingWindow != 0;
  return inside && engine < row_.engine_gate && !window_open;
}

// Every sample starts a burst of its own, so a steady drag has seven of them running.
void VehicleCameraZoom::Drag(float dx) {
  const float sample = kDragGain * (row_.looks_from_inside ? dx : -dx);
  StartRoutine("DissipativeRotation2", DissipativeRotation2());
  samples_ = {sample, samples_[0], samples_[1]};
  mean_sample_ = (samples_[0] + samples_[1] + samples_[2]) / 3;
  inertia_pending_ = true;
  if (!row_.logs.samples) return;
  log::Debug("RotSpeedAvg={}", mean_sample_);
  log::Debug("Final RotSpeeds 3, 2, 1={} {} {}", samples_[2], samples_[1], samples_[0]);
}

void VehicleCameraZoom::Pinch(const Touch& first, const Touch& second) {
  // Taking off each finger's movement gives its place in the frame before. Fingers that spread by
  // 100 units narrow the field of view by 3.5 degrees, which zooms in.
  const float before =
      glm::distance(first.position - first.movement, second.position - second.movement);
  const float now = glm::distance(first.position, second.position);
  camera_.field_of_view = std::clamp(camera_.field_of_view + (before - now) * kPinchGain,
                                     row_.min_field_of_view, kMaxFieldOfView);
}

void VehicleCameraZoom::Turn(float degrees) { transform().RotateAround(point_, kAxisY, degrees); }

Routine VehicleCameraZoom::DissipativeRotation2() {
  for (int step = 0; step < kInertiaSteps; ++step) {
    co_await NextFrame{};
    // Read anew at every step, so bursts already running follow the latest mean.
    const float degrees = mean_sample_ / kInertiaDivisor;
    Turn(degrees);
    anglerotcamera_ -= degrees;
    if (row_.logs.inertia) log::Debug("Anglerotcamera={}", anglerotcamera_);
  }
  inertia_pending_ = false;
}

Routine VehicleCameraZoom::ExhaustViewCameraSlowRotate() {
  float& field_of_view = camera_.field_of_view;
  while (exhaust_steps_left_ > 0) {
    co_await NextFrame{};
    Turn(exhaust_step_);
    // Stops at the target: stepping across it would shake the picture for the rest of the turn.
    field_of_view +=
        std::clamp(row_.exhaust_field_of_view - field_of_view, -kExhaustZoomStep, kExhaustZoomStep);
    // Counted after the turn, so that the steps left are those not yet made.
    --exhaust_steps_left_;
  }
  // Twenty steps of 1.5 cover 30 degrees, just enough from 70 to 40. This closes a wider gap, or
  // one that a pinch opened on the way.
  field_of_view = row_.exhaust_field_of_view;
}

}  // namespace motorhum
