// Words, digits or an icon, set in the object's rect. Text is not cut at the rect's edge: the rect
// only aligns and wraps it.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace motorhum {

enum class Font {
  kRegular,
  kMedium,
  kBold,
  kDigits,    // seven segments; '!' is a blank as wide as a digit
  kSegments,  // fourteen segments, for letters
  kIcons,
};

enum class Align { kLeft, kCentre, kRight };
enum class VerticalAlign { kTop, kMiddle, kBottom };

struct TextStyle {
  Font font = Font::kRegular;
  float size = 28;  // the em, in canvas units
  Color color;
  Align align = Align::kCentre;
  VerticalAlign vertical = VerticalAlign::kMiddle;
  bool wraps = false;
  float tracking = 0;        // extra space between letters, in ems
  float line_height = 1.4F;  // in ems

  constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
  constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
  constexpr TextStyle Left() const { return With(&TextStyle::align, Align::kLeft); }
  constexpr TextStyle Right() const { return With(&TextStyle::align, Align::kRight); }
  // Wrapped, and hanging from the top of the rect.
  constexpr TextStyle Paragraph() const {
    return With(&TextStyle::wraps, true).With(&TextStyle::vertical, VerticalAlign::kTop);
  }

  template <typename T>
  constexpr TextStyle With(T TextStyle::*field, T value) const {
    TextStyle changed = *this;
    changed.*field = value;
    return changed;
  }
};

class Text : public Component {
 public:
  explicit Text(Object& object, std::string initial_text = {}, TextStyle initial_style = {});

  std::string text;  // UTF-8; '\n' breaks the line
  TextStyle style;
};

}  // namespace motorhum
