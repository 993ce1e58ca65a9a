// The first-run hints: turn the key, press start, open the throttle. Each shows until the user has
// done as it asks, and they come once for an installation.
#pragma once

#include <string_view>

#include "core/run_state.h"
#include "platform/scene/behaviour.h"

namespace motorhum {

// Both objects start hidden.
struct Hint {
  Object& text;
  Object& image;  // blinks
};

class AnimatedArrowScript : public Behaviour {
 public:
  // `member`, such as "AnimatedArrow1ZX10RScript", decides which engine it watches.
  AnimatedArrowScript(Object& object, std::string_view member, RunState& run, Hint key, Hint start,
                      Hint throttle);

  void Start() override;
  void Update() override;

 private:
  enum class Stage { kKey, kStart, kThrottle, kOff };

  bool Done(Stage stage) const;
  Routine Prompt(Stage stage, Hint hint);

  const EngineState& engine_;
  bool logs_;
  Hint key_;
  Hint start_;
  Hint throttle_;
  Stage stage_ = Stage::kOff;
};

}  // namespace motorhum
