/*
 * Shuts a slider that is let go, and derives the two figures that the throttle conditions compare.
 */
#include "controllers/common/throttle.h"

#include "platform/input/input.h"
#include "platform/ui/slider.h"

namespace motorhum {

void Throttle::SpringBack(const Input& input, bool engine_alive) {
  const bool lifted = input.FirstTouchEnded() || input.MouseReleased();
  if ((lifted || !engine_alive) && !slider_.held()) slider_.SetValue(0);
}

bool Throttle::AtTop() const { return sliderval_ >= slider_.max(); }

void Throttle::Measure() {
  engine_.trate = sliderval_ - slidervalold_;
  const float speed = scale_.speed_weight * static_cast<float>(engine_.rpm1 - scale_.lead_rpm);
  // With 100 rpm per unit, no lead and a weight of 1, a slider at 50 and 3000 rpm give 5000 - 3000
  // = 2000.
  engine_.throttlediff = sliderval_ * scale_.rpm_per_unit - speed;
}

}  // namespace motorhum
