#include "presentation/vehicle_rotate.h"

#include <string>

#include "platform/scene/world.h"
#include "presentation/member_row.h"

namespace motorhum {
namespace {

constexpr float kDegreesPerSecond = 30;
constexpr float kDownKeySpeed = 50;
constexpr float kUpKeySpeed = -20;

// A turn about it is to the right, as the cameras and the model motion take it; one about its
// opposite is to the left.
constexpr Vec3 kClockwiseY{0, -1, 0};
constexpr Vec3 kClockwiseZ{0, 0, -1};
constexpr Vec3 kAnticlockwiseY = kAxisY;
constexpr Vec3 kAnticlockwiseZ = kAxisZ;

constexpr TurntableRow kTurntables[] = {
    {"FiestaRotate", kClockwiseY, kAnticlockwiseY, false, "AudioEngineAlto"},
    {"HuracanRotate", kClockwiseY, kAnticlockwiseZ, false, "AudioEngineS1000RRAkra", false,
     &RunState::huracanrotate},
    {"Ninja250Rotate", kClockwiseY, kAnticlockwiseY, true},
    {"ZX10RotateMenu", kClockwiseZ, kAnticlockwiseZ, true, {}, true},
    {"ZX10Rscript", kAnticlockwiseZ, kClockwiseZ, true},
};

}  // namespace

const TurntableRow& TurntableRow::Named(std::string_view name) {
  return MemberRow(kTurntables, name);
}

VehicleRotate::VehicleRotate(Object& object, const TurntableRow& row, RunState& run)
    : Behaviour(object),
      row_(row),
      engine_(row.stops_for.empty() ? nullptr : &run.Engine(row.stops_for)),
      deck_(object.AddChild("deck")),
      flag_(row.lasting_flag ? run.*row.lasting_flag : own_flag_) {}

VehicleRotate& VehicleRotate::Mount(Object& parent, std::string_view member, RunState& run) {
  const TurntableRow& row = TurntableRow::Named(member);
  auto& turntable = parent.AddChild(std::string(member)).Add<VehicleRotate>(row, run);
  if (row.forward_axis.z != 0) {
    turntable.transform().Rotate(kAxisX, -90);
    turntable.deck().transform().Rotate(kAxisX, 90);
  }
  return turntable;
}

void VehicleRotate::FixedUpdate() {
  const auto held = [this](Key key) { return follows_keys && world().input().KeyHeld(key); };
  const float seconds = world().time().delta;
  const float degrees = kDegreesPerSecond * seconds;
  const bool by_flag = switched_on() && (!engine_ || engine_->itrate == SoundState::kOff);

  if (row_.slides && held(Key::kDown)) transform().Translate(kAxisY * kDownKeySpeed * seconds);
  if (row_.slides && held(Key::kUp)) transform().Translate(kAxisY * kUpKeySpeed * seconds);
  if (row_.always_turns || by_flag || held(Key::kRight)) {
    transform().Rotate(row_.forward_axis, degrees);
  }
  if (held(Key::kLeft)) transform().Rotate(row_.back_axis, degrees);
  if (held(Key::kSpace)) transform().Rotate(kClockwiseY, degrees);
}

}  // namespace motorhum
