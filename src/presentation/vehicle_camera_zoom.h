// The orbit camera of a vehicle scene: one finger turns it round the vehicle, with inertia, two
// zoom, and a button swings it to the exhaust.
#pragma once

#include <array>
#include <string_view>

#include "core/run_state.h"
#include "platform/base/math.h"
#include "platform/scene/behaviour.h"

namespace motorhum {

class Camera;
struct Touch;

// What a camera writes to the developer log.
struct CameraLog {
  bool samples = false;
  bool exhaust_turn = false;
  bool inertia = false;
};

struct CameraRow {
  static const CameraRow& Named(std::string_view name);

  std::string_view name;
  int engine_gate;  // gestures count while the engine speed is below it
  float x_max;      // the right edge of the area that takes them
  float min_field_of_view;
  float exhaust_field_of_view;
  CameraLog logs;
  bool settings_gate = false;
  bool gates_on_state_code = false;  // instead of the engine speed
  bool looks_from_inside = false;    // drags the other way, whether or not the fan is open
  int ConsoleSwitches::*console_check = nullptr;
};

class VehicleCameraZoom : public Behaviour {
 public:
  // It turns its own object, which carries `camera`, about the position of `model`.
  VehicleCameraZoom(Object& object, const CameraRow& row, const RunState& run,
                    const EngineState& engine, Camera& camera, const Object& model);

  void Start() override;
  void Update() override;

  // The first request turns to the side opposite the one the scene opened on; each later one
  // undoes what has been orbited since.
  void ExhaustViewCamera();

  bool isUiOpened = false;

 private:
  void OnHidden() override;

  bool TakesGestureAt(Vec2 point) const;
  void Drag(float dx);
  void Pinch(const Touch& first, const Touch& second);
  void Turn(float degrees);

  Routine DissipativeRotation2();
  Routine ExhaustViewCameraSlowRotate();

  const CameraRow& row_;
  const RunState& run_;
  const EngineState& engine_;
  Camera& camera_;
  const Object& model_;

  Vec3 point_{0};
  std::array<float, 3> samples_{};  // of the drag, newest first
  float mean_sample_ = 0;
  bool inertia_pending_ = false;
  float anglerotcamera_ = 0;    // the turn that undoes the orbit since the last request
  bool irotatecamera_ = false;  // once there has been a request
  float exhaust_step_ = 0;
  int exhaust_steps_left_ = 0;
};

}  // namespace motorhum
