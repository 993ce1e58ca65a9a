// A model's tachometer needle. It is turned by the change of the engine speed from frame to frame,
// in whole steps, and set right again whenever the engine idles.
#pragma once

#include <string_view>

#include "core/engine_state.h"
#include "platform/base/math.h"
#include "platform/scene/behaviour.h"

namespace motorhum {

struct NeedleRow {
  static const NeedleRow& Named(std::string_view name);

  std::string_view name;
  bool follows_dial_sweep;
  int rpm_per_step;
  int idle_steps;
  float steps_per_degree;
  Vec3 axis;  // the needle's own; a rising speed is a positive turn
  bool logs = false;
};

class RPMNeedle : public Behaviour {
 public:
  RPMNeedle(Object& object, const NeedleRow& row, const EngineState& engine, Object& needle);

  void Update() override;

  // From the pose in which the scene had the needle.
  float degrees() const { return static_cast<float>(steps_) / row_.steps_per_degree; }

 private:
  const NeedleRow& row_;
  const EngineState& engine_;
  Transform& needle_;
  Quat rest_;
  int steps_ = 0;
  int rpmold_ = 0;
};

}  // namespace motorhum
