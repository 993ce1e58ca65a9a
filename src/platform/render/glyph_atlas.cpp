/*
 * Caches rasterised glyphs in one texture, packed left to right on shelves. Get stores a glyph
 * when it is first asked for and later answers from the map, empty results included, until Clear
 * forgets them all.
 */
#include "platform/render/glyph_atlas.h"

#include <algorithm>

namespace motorhum {

GlyphAtlas::GlyphAtlas(Typefaces& typefaces)
    : typefaces_(typefaces), texture_({kSide, kSide}, Texture::Format::kRed, nullptr) {}

GlyphAtlas::Glyph GlyphAtlas::Get(Font font, char32_t character, int em, int shift) {
  // The fields share one key without overlapping while shift and font stay below 16 and em below
  // 2^24.
  const std::uint64_t key = std::uint64_t{character} << 32U | static_cast<unsigned>(em) << 8U |
                            static_cast<unsigned>(font) << 4U | static_cast<unsigned>(shift);
  const auto [entry, is_new] = glyphs_.try_emplace(key);
  if (is_new) entry->second = Store(typefaces_.Rasterise(font, character, em, shift));
  return entry->second;
}

void GlyphAtlas::Clear() {
  glyphs_.clear();
  cursor_ = {};
  shelf_height_ = 0;
  full_ = false;
}

GlyphAtlas::Glyph GlyphAtlas::Store(const GlyphCoverage& coverage) {
  const auto [width, height] = coverage.size;
  if (coverage.pixels.empty() || width > kSide) return {};
  // A glyph 30 wide at x = 2030 would end at 2060, so it opens a new shelf.
  if (cursor_.x + width > kSide) {
    cursor_ = {0, cursor_.y + shelf_height_};
    shelf_height_ = 0;
  }
  if (cursor_.y + height > kSide) {
    full_ = true;
    return {};
  }
  texture_.Update(cursor_.x, cursor_.y, coverage.size, coverage.pixels.data());
  const Glyph glyph{{coverage.left, coverage.top}, {width, height}, cursor_};
  cursor_.x += width;
  shelf_height_ = std::max(shelf_height_, height);
  return glyph;
}

}  // namespace motorhum
