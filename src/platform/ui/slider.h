// A value along a track. A press on the track jumps the value there; nothing is smoothed.
#pragma once

#include "platform/base/event.h"
#include "platform/ui/widget.h"

namespace motorhum {

enum class Axis { kHorizontal, kVertical };  // the value rises to the right, or upwards

struct SliderRange {
  float min = 0;
  float max = 1;
  float value = 0;
};

class Slider : public Widget {
 public:
  explicit Slider(Object& object, SliderRange range = {}, Axis axis = Axis::kHorizontal);

  float value() const { return range_.value; }
  float min() const { return range_.min; }
  float max() const { return range_.max; }
  float fraction() const { return (range_.value - range_.min) / (range_.max - range_.min); }

  // Clamps to the range, and raises `on_value_changed` if that is a change.
  void SetValue(float value);
  void SetValueSilently(float value);

  // `handle`, a child of the slider, travels to within `inset` of the rect's ends; the fill amount
  // of `fill`, an image as long as the rect, follows its middle. Either may be null.
  void SetParts(Object* handle, Image* fill, float inset);

  // Where on the canvas a finger sets this value.
  Vec2 PointAt(float value) const;

  Event<float> on_value_changed;

 private:
  void OnDrag(Vec2 point) override;
  void PlaceParts();
  float Along(float fraction) const;

  SliderRange range_;
  int axis_;
  Object* handle_ = nullptr;
  Image* fill_ = nullptr;
  float inset_ = 0;
};

// A list's position, from 0 to 1.
class Scrollbar : public Slider {
 public:
  explicit Scrollbar(Object& object, Axis axis = Axis::kHorizontal) : Slider(object, {}, axis) {}
};

}  // namespace motorhum
