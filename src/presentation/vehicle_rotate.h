// A turntable: turns its object at 30 degrees a second while its flag is set, and moves it by the
// arrow keys and the space bar, or by those of them that its scene lets it heed.
#pragma once

#include <string_view>

#include "core/run_state.h"
#include "platform/base/math.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/transform.h"

namespace motorhum {

struct TurntableRow {
  static const TurntableRow& Named(std::string_view name);

  std::string_view name;
  Vec3 forward_axis;                // of the turn by the flag or the right arrow
  Vec3 back_axis;                   // of the turn by the left arrow
  bool slides;                      // along its y, by the up and down arrows
  std::string_view stops_for = {};  // the controller whose running engine halts the flag's turn
  bool always_turns = false;
  int RunState::*lasting_flag = nullptr;  // else the flag ends with the scene

  // The one of its own axes that its mount stands upright.
  Vec3 vertical() const { return forward_axis.z != 0 ? kAxisZ : kAxisY; }
};

class VehicleRotate : public Behaviour {
 public:
  VehicleRotate(Object& object, const TurntableRow& row, RunState& run);

  // Gives `parent` a turntable that turns about the vertical, whichever of its own axes that is.
  // Whatever is added to `deck()` rides on it.
  static VehicleRotate& Mount(Object& parent, std::string_view member, RunState& run);
  Object& deck() const { return deck_; }

  void FixedUpdate() override;
  void RotatefromTouch() { flag_ = 1 - flag_; }
  bool switched_on() const { return flag_ == 1; }

  // Which keys move it. A vehicle scene keeps to the arrows' turns about the vertical: its space
  // bar is the starter, and the other moves would lift the model off its stage or tip it over.
  enum class Keys { kAll, kLevelTurns, kNone };
  Keys keys = Keys::kAll;

 private:
  const TurntableRow& row_;
  const EngineState* engine_;
  Object& deck_;
  int own_flag_ = 0;
  int& flag_;
};

}  // namespace motorhum
