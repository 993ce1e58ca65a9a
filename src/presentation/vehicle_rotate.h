// A turntable: turns its object at 30 degrees a second while its flag is set, and moves it by the
// arrow keys and the space bar.
#pragma once

#include <string_view>

#include "core/run_state.h"
#include "platform/base/math.h"
#include "platform/scene/behaviour.h"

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

  // A scene in which the keys mean something else clears it.
  bool follows_keys = true;

 private:
  const TurntableRow& row_;
  const EngineState* engine_;
  Object& deck_;
  int own_flag_ = 0;
  int& flag_;
};

}  // namespace motorhum
