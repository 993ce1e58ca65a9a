// Breaks a text into lines and aligns them in its rect.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/typefaces.h"
#include "platform/ui/text.h"

namespace motorhum {

struct SetGlyph {
  char32_t character;
  Vec2 pen;  // on the baseline, from the middle of the rect
};

// Replaces the contents of `glyphs`. Blanks leave none. A word longer than a line is not broken.
void LayOutText(std::string_view text, const TextStyle& style, Vec2 box, Typefaces& typefaces,
                std::vector<SetGlyph>& glyphs);

}  // namespace motorhum
