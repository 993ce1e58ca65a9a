// The older screens' way back to the main menu.
#pragma once

#include <string_view>

#include "core/run_state.h"
#include "platform/scene/component.h"

namespace motorhum {

// For whoever leaves a vehicle's scene. A scene that is being left takes no further step, so the
// stop runs in the first frame of the vehicle's next visit, which is where its shut-down is heard.
// A scene that is left in the background still steps while the next one loads, and stops there.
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
