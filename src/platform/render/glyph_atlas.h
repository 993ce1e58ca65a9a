// One texture of the glyphs in use, each drawn at the size it has on the screen.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/base/math.h"
#include "platform/render/gl_objects.h"
#include "platform/render/typefaces.h"

namespace motorhum {

class GlyphAtlas {
 public:
  // In pixels, with y up. The texture holds the glyph's top row first.
  struct Glyph {
    Vec2 upper_left{};  // from the pen
    Vec2 size{};
    Vec2 texel{};
  };

  static constexpr int kSide = 2048;

  explicit GlyphAtlas(Typefaces& typefaces);

  // `em` and `shift` are in subpixels. A glyph that finds no room comes back empty, and the atlas
  // is then full until it is cleared.
  Glyph Get(Font font, char32_t character, int em, int shift);
  void Clear();

  bool full() const { return full_; }
  const Texture& texture() const { return texture_; }

 private:
  Glyph Store(const GlyphCoverage& coverage);

  Typefaces& typefaces_;
  Texture texture_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  glm::ivec2 cursor_{};
  int shelf_height_ = 0;
  bool full_ = false;
};

}  // namespace motorhum
