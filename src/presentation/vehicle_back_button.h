// The older screens' way back to the main menu.
#pragma once

#include <string_view>

#include "core/run_state.h"
#include "platform/scene/component.h"

namespace motorhum {

// For whoever leaves a vehicle's scene. A tap is handled before the controller's step and the scene
// changes no sooner than the next frame, so the controller begins the stop in the frame of the tap.
void RequestStop(EngineState& engine);

struct BackButtonRow {
  std::string_view name;
  std::string_view controller = {};  // whose engine it stops
};

class VehicleBackButton : public Component {
 public:
  // `member` is such as "R34BackButton".
  VehicleBackButton(Object& object, std::string_view member, RunState& run);

  // Unlike the fan's back button, it makes no click and leaves the key on.
  void BackButton() const;

 protected:
  VehicleBackButton(Object& object, const BackButtonRow& row, RunState& run);

 private:
  EngineState* engine_;
};

}  // namespace motorhum
