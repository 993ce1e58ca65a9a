#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"

namespace motorhum {
namespace {

// A finger moves a slider in this many steps, finer than any screen. Whole values of a range of 100
// or 110 are among them, so a finger at PointAt(50) gives 50 and not 49.99999.
constexpr double kSteps = 11000;

}  // namespace

Slider::Slider(Object& object, SliderRange range, Axis axis)
    : Widget(object), range_(range), axis_(axis == Axis::kHorizontal ? 0 : 1) {}

void Slider::SetValue(float value) {
  const float before = range_.value;
  SetValueSilently(value);
  if (range_.value != before) on_value_changed.Raise(range_.value);
}

void Slider::SetValueSilently(float value) {
  range_.value = std::clamp(value, range_.min, range_.max);
  PlaceParts();
}

void Slider::SetParts(Object* handle, Image* fill, float inset) {
  handle_ = handle;
  fill_ = fill;
  inset_ = inset;
  PlaceParts();
}

Vec2 Slider::PointAt(float value) const {
  Vec2 place{0.5F};
  place[axis_] = Along(std::clamp((value - min()) / (max() - min()), 0.F, 1.F));
  return rect().ToCanvas(place);
}

void Slider::OnDrag(Vec2 point) {
  const float fraction = (rect().ToFraction(point)[axis_] - Along(0)) / (Along(1) - Along(0));
  const double value = std::lerp(min(), max(), std::round(fraction * kSteps) / kSteps);
  SetValue(static_cast<float>(value));
}

void Slider::PlaceParts() {
  const float along = Along(fraction());
  if (handle_) handle_->transform().position[axis_] = (along - 0.5F) * rect().size[axis_];
  if (fill_) fill_->fill_amount = fraction() > 0 ? along : 0;
}

// Where a fraction of the range lies, as a fraction of the rect. The ends are at least a unit
// inside it, where a finger can land on them.
float Slider::Along(float fraction) const {
  const float end = std::max(inset_, 1.F) / std::max(rect().size[axis_], 4.F);
  return std::lerp(end, 1 - end, fraction);
}

}  // namespace motorhum
