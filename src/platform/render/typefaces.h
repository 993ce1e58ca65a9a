// The fonts: their measures, in ems so that a layout is the same at every window size, and the
// coverage of their glyphs at a size in pixels.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/ui/text.h"

namespace motorhum {

// Glyphs are sized and placed in quarters of a pixel.
inline constexpr int kSubpixels = 4;

struct GlyphCoverage {
  Size size;
  int left = 0;                      // of the first column, from the pen
  int top = 0;                       // of the first row, above the baseline
  std::vector<std::uint8_t> pixels;  // the top row first
};

// A font is opened at its first use; that throws std::runtime_error if its file cannot be read.
class Typefaces {
 public:
  Typefaces();
  ~Typefaces();
  Typefaces(const Typefaces&) = delete;
  Typefaces& operator=(const Typefaces&) = delete;

  float Advance(Font font, char32_t character);
  float Kerning(Font font, char32_t left, char32_t right);
  // From the baseline to the top of a capital, a digit or an icon's square.
  float CapHeight(Font font);

  // `em` and the pen's `shift` to the right are in subpixels.
  GlyphCoverage Rasterise(Font font, char32_t character, int em, int shift);

 private:
  struct Face;

  Face& FaceOf(Font font);

  std::array<std::unique_ptr<Face>, static_cast<std::size_t>(Font::kIcons) + 1> faces_;
};

}  // namespace motorhum
