/*
 * Turns a vehicle's stage by a flag, by keys or without pause, at one rate in degrees a second. A
 * row gives the turntable its axes and says what may halt it. Mount sets the chosen axis upright,
 * and FixedUpdate then works in the turntable's own axes, so both kinds of row share the same
 * code. The flag lives either in the run's state or in the object itself.
 */
#include "presentation/vehicle_rotate.h"

#include <cmath>
#include <string>

#include "platform/scene/world.h"
#include "presentation/member_row.h"

namespace motorhum {
namespace {

constexpr float kDegreesPerSecond = 30;
// In units a second along the turntable's own y: the down key moves it towards +y, the up key
// towards -y.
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
  // Turning by -90 about x brings the turntable's z upright. The deck is turned back by 90, so
  // what rides on it keeps its usual stance.
  if (row.vertical() == kAxisZ) {
    turntable.transform().Rotate(kAxisX, -90);
    turntable.deck().transform().Rotate(kAxisX, 90);
  }
  return turntable;
}

void VehicleRotate::FixedUpdate() {
  const auto held = [this](Key key) { return keys != Keys::kNone && world().input().KeyHeld(key); };
  const auto moves = [&](Key key) { return keys == Keys::kAll && held(key); };
  const auto turns = [&](Key key, Vec3 axis) {
    // The dot product is 1 or -1 for a turn about the upright axis in either direction, and 0 for
    // one that would tip the model, such as HuracanRotate's left arrow.
    const bool level = std::abs(glm::dot(axis, row_.vertical())) == 1;
    return held(key) && (keys == Keys::kAll || level);
  };
  const float seconds = world().time().delta;
  const float degrees = kDegreesPerSecond * seconds;
  // A running engine only suspends the turn: the flag stays set, and the turning resumes once the
  // engine is off.
  const bool by_flag = switched_on() && (!engine_ || engine_->itrate == SoundState::kOff);

  if (row_.slides && moves(Key::kDown)) transform().Translate(kAxisY * kDownKeySpeed * seconds);
  if (row_.slides && moves(Key::kUp)) transform().Translate(kAxisY * kUpKeySpeed * seconds);
  // A single condition, so the flag and the right arrow together turn no faster than either alone.
  if (row_.always_turns || by_flag || turns(Key::kRight, row_.forward_axis)) {
    transform().Rotate(row_.forward_axis, degrees);
  }
  if (turns(Key::kLeft, row_.back_axis)) transform().Rotate(row_.back_axis, degrees);
  if (moves(Key::kSpace)) transform().Rotate(kClockwiseY, degrees);
}

}  // namespace motorhum
