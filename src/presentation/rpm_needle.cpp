/*
 * Turns a needle by counting whole steps of engine speed and converting the count to degrees from
 * its rest pose. The row picks the gearing, the axis and whether the needle follows the dial sweep
 * at start-up, and the count carries over from frame to frame.
 */
#include "presentation/rpm_needle.h"

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "presentation/member_row.h"

namespace motorhum {
namespace {

constexpr NeedleRow kNeedles[] = {
    {"RPMNeedleRotateZX25", true, 35, 30, 1.8F, kAxisY},
    {"TransparentRPMConsoleH2", true, 35, 30, 1.8F, kAxisY},
    {"TransparentRPMConsoleSTriple", true, 35, 30, 1.8F, kAxisY},
    {"TransparentRPMConsoleScript", false, 100, 11, 1, kAxisZ, true},
};

// The log counts a rising speed as a negative turn.
void LogTurn(int turn, int steps) {
  log::Debug("DagleRot=");
  log::Debug("{}", -turn);
  log::Debug("-----------------AngleRot=");
  log::Debug("{}", -steps);
}

}  // namespace

const NeedleRow& NeedleRow::Named(std::string_view name) { return MemberRow(kNeedles, name); }

RPMNeedle::RPMNeedle(Object& object, const NeedleRow& row, const EngineState& engine,
                     Object& needle)
    : Behaviour(object),
      row_(row),
      engine_(engine),
      needle_(needle.transform()),
      rest_(needle_.rotation) {}

void RPMNeedle::Update() {
  const bool sweeping = row_.follows_dial_sweep && engine_.iconsolestartup != 0;
  const int rpm = sweeping ? engine_.rpmi : engine_.rpm1;
  const bool idling = engine_.rpm1 == engine_.rpmidling;
  // At 35 rpm a step, a rise of 100 gives 2 steps, and the other 30 rpm are dropped because
  // rpmold_ takes the full speed. Setting the count to idle_steps at idle clears the drift that
  // this builds up.
  const int turn = idling ? row_.idle_steps - steps_ : (rpm - rpmold_) / row_.rpm_per_step;
  steps_ += turn;
  rpmold_ = rpm;
  if (row_.logs && turn != 0) LogTurn(turn, steps_);

  // Starting from the rest pose each time keeps rounding errors from piling up in the rotation.
  needle_.rotation = rest_;
  needle_.Rotate(row_.axis, degrees());
}

}  // namespace motorhum
