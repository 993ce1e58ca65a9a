/*
 * Reads UTF-8 text from the front, one line at a time, and gives each glyph a pen position.
 * SetLine takes its line off the text and appends glyphs from x = 0; LayOutText then moves them to
 * their place across and down. The vertical alignment comes last, as it needs the height of all
 * lines.
 */
#include "platform/render/text_layout.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <span>

namespace motorhum {
namespace {

// Takes the first UTF-8 character off `text`.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // The leading ones of the first byte count the bytes: C3 A9 has two, leaving 3, then 3 * 64 +
  // 0x29 = 0xE9. ASCII has none and takes one byte.
  const int marks = std::countl_one(lead);
  const std::size_t length = std::min<std::size_t>(std::max(marks, 1), text.size());
  char32_t character = lead & (0xFFU >> marks);
  for (const char byte : text.substr(1, length - 1)) character = character << 6U | (byte & 0x3FU);
  text.remove_prefix(length);
  return character;
}

// How much of the spare room goes before the text. Both alignments count first, middle, last.
template <typename Alignment>
float Lead(Alignment alignment) {
  return static_cast<float>(alignment) / 2;
}

// Sets as much of `text` as makes one line, from x = 0, and returns the line's width.
float SetLine(std::string_view& text, const TextStyle& style, float room, Typefaces& typefaces,
              std::vector<SetGlyph>& glyphs) {
  struct Break {
    std::string_view rest;
    std::size_t glyph_count = 0;
    float width = 0;
  } last_blank;
  float width = 0;
  char32_t previous = 0;
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    if (character == '\n') break;
    // Saved before the blank's own advance is added, so a line broken here does not count it when
    // aligned.
    if (character == ' ') last_blank = {text, glyphs.size(), width};
    float pen = width;
    if (previous != 0) {
      pen += style.size * (style.tracking + typefaces.Kerning(style.font, previous, character));
    }
    width = pen + style.size * typefaces.Advance(style.font, character);
    previous = character;
    if (character == ' ') continue;
    if (style.wraps && width > room && last_blank.width > 0) {
      text = last_blank.rest;
      glyphs.resize(last_blank.glyph_count);
      return last_blank.width;
    }
    glyphs.push_back({character, {pen, 0}});
  }
  return width;
}

}  // namespace

void LayOutText(std::string_view text, const TextStyle& style, Vec2 box, Typefaces& typefaces,
                std::vector<SetGlyph>& glyphs) {
  glyphs.clear();
  float height = style.size * typefaces.CapHeight(style.font);
  while (!text.empty()) {
    const std::size_t first = glyphs.size();
    const float width = SetLine(text, style, box.x, typefaces, glyphs);
    const Vec2 start{(box.x - width) * Lead(style.align) - box.x / 2, -height};
    for (SetGlyph& glyph : std::span(glyphs).subspan(first)) glyph.pen += start;
    // A line break at the very end adds no height, as no text follows it.
    if (!text.empty()) height += style.size * style.line_height;
  }
  // With a box 100 high and text 40 high, the middle alignment gives 50 - 60 / 2 = 20, so the last
  // baseline is at -20.
  const float top = box.y / 2 - (box.y - height) * Lead(style.vertical);
  for (SetGlyph& glyph : glyphs) glyph.pen.y += top;
}

}  // namespace motorhum
