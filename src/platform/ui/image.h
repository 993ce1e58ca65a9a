// A shape that fills its object's rect, drawn from a distance field and so sharp at any size.
// Every shape is a rounded box: a circle is one with fully round corners, a ring is a circle's
// stroke, an arc is a sweep of a ring, and a shadow is a box with a soft edge.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace motorhum {

inline constexpr float kFullyRound = 1e6F;

enum class Gradient {
  kNone,
  kRight,    // `color` at the left edge, `color_to` at the right
  kUp,       // `color` at the bottom, `color_to` at the top
  kOutward,  // `color` in the middle, `color_to` at the rim
};

// The way an image grows as its fill amount goes from 0 to 1.
enum class Fill { kRight, kLeft, kUp, kDown, kRadial };

struct ImageStyle {
  Color color;
  Gradient gradient = Gradient::kNone;
  Color color_to;
  float radius = 0;    // of the corners
  float stroke = 0;    // above 0: only a band this wide, inside the edge
  float softness = 0;  // the edge fades over this distance, half of it outside the rect
  float border = 0;    // a line this wide inside the edge, over the colour
  Color border_color;
  Fill fill = Fill::kRight;
  // Of a radial fill, in degrees clockwise from twelve o'clock. The sweep may be negative.
  float arc_start = 0;
  float arc_sweep = 360;
  bool round_caps = false;  // of a ring's arc
  std::string picture;      // a model's tag: its portrait, multiplied by `color`
};

class Image : public Component {
 public:
  explicit Image(Object& object, ImageStyle initial_style = {});

  ImageStyle style;
  float fill_amount = 1;  // drawn clamped to 0..1
  Color tint;             // multiplies the colour; a button's states set it
};

}  // namespace motorhum
