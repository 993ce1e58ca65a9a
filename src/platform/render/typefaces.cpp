#include "platform/render/typefaces.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

#include <SDL_ttf.h>
#include <fmt/core.h>

namespace motorhum {
namespace {

// In the order of Font.
constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/opentype/inter/Inter-Regular.otf",
    "/usr/share/fonts/opentype/inter/Inter-Medium.otf",
    "/usr/share/fonts/opentype/inter/Inter-Bold.otf",
    "/usr/share/fonts/truetype/dseg/DSEG7Classic-Bold.ttf",
    "/usr/share/fonts/truetype/dseg/DSEG14Classic-Bold.ttf",
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
};

// Measures come in whole pixels, so they are taken at a large size.
constexpr int kMeasuringEm = 1024;

// Blending in sRGB thins light strokes on a dark ground; this gives the weight back.
constexpr float kCoverageGamma = 0.8F;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

FontHandle Open(Font font) {
  const char* file = kFontFiles[static_cast<std::size_t>(font)];
  FontHandle handle(TTF_OpenFont(file, kMeasuringEm), TTF_CloseFont);
  if (!handle) throw std::runtime_error(fmt::format("{}: {}", file, TTF_GetError()));
  TTF_SetFontHinting(handle.get(), TTF_HINTING_NONE);
  return handle;
}

struct Metrics {
  int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

Metrics Measure(TTF_Font* font, char32_t character) {
  Metrics m;
  TTF_GlyphMetrics32(font, character, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
  return m;
}

// The width of ASCII text between two H's, whose straight sides take no kerning.
int FencedWidth(TTF_Font* font, const std::string& text) {
  int width = 0;
  TTF_SizeUTF8(font, ("H" + text + "H").c_str(), &width, nullptr);
  return width;
}

float Ems(int pixels) { return static_cast<float>(pixels) / kMeasuringEm; }

int PixelOf(int subpixel) {
  return static_cast<int>(std::floor(static_cast<float>(subpixel) / kSubpixels));
}

// Averages a glyph drawn in subpixels down to pixels. The surface's first sample lies `pen_x` to
// the right of the pen and `pen_y` below the baseline.
GlyphCoverage Reduce(const SDL_Surface& surface, int pen_x, int pen_y) {
  const auto for_each_inked = [&](auto visit) {
    for (int y = 0; y < surface.h; ++y) {
      const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch;
      for (int x = 0; x < surface.w; ++x) {
        if (row[x] != 0) visit(glm::ivec2{PixelOf(x + pen_x), PixelOf(y + pen_y)}, row[x]);
      }
    }
  };
  glm::ivec2 low{INT_MAX};
  glm::ivec2 high{INT_MIN};
  for_each_inked([&](glm::ivec2 pixel, int) {
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  });
  if (low.x > high.x) return {};

  // A clear rim keeps the glyph's neighbours in the atlas out of its samples.
  low -= 1;
  const glm::ivec2 size = high - low + 2;
  std::vector<int> sums(size.x * size.y);
  for_each_inked([&](glm::ivec2 pixel, int ink) {
    sums[(pixel.y - low.y) * size.x + pixel.x - low.x] += ink;
  });

  GlyphCoverage coverage{.size = {size.x, size.y}, .left = low.x, .top = -low.y};
  coverage.pixels.reserve(sums.size());
  for (const int sum : sums) {
    const float covered = static_cast<float>(sum) / (255 * kSubpixels * kSubpixels);
    coverage.pixels.push_back(std::lround(255 * std::pow(covered, kCoverageGamma)));
  }
  return coverage;
}

}  // namespace

struct Typefaces::Face {
  explicit Face(Font font) : measuring(Open(font)), drawing(Open(font)) {}

  FontHandle measuring;
  FontHandle drawing;
  int drawing_em = kMeasuringEm;
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<char32_t, float> kernings;  // by both characters of the pair
};

Typefaces::Typefaces() {
  if (TTF_Init() != 0) throw std::runtime_error(fmt::format("no fonts: {}", TTF_GetError()));
}

Typefaces::~Typefaces() {
  faces_ = {};
  TTF_Quit();
}

float Typefaces::Advance(Font font, char32_t character) {
  Face& face = FaceOf(font);
  const auto [entry, is_new] = face.advances.try_emplace(character);
  if (is_new) entry->second = Ems(Measure(face.measuring.get(), character).advance);
  return entry->second;
}

// Inter kerns through its shaping tables alone, so a pair is measured as shaped text.
float Typefaces::Kerning(Font font, char32_t left, char32_t right) {
  const auto kerns = [](char32_t character) { return character > ' ' && character <= '~'; };
  if (font > Font::kBold || !kerns(left) || !kerns(right)) return 0;
  Face& face = FaceOf(font);
  const auto [entry, is_new] = face.kernings.try_emplace(left << CHAR_BIT | right);
  if (is_new) {
    const auto width = [&](const std::string& text) {
      return FencedWidth(face.measuring.get(), text);
    };
    const std::string first(1, static_cast<char>(left));
    const std::string second(1, static_cast<char>(right));
    entry->second = Ems(width(first + second) - width(first) - width(second) + width(""));
  }
  return entry->second;
}

float Typefaces::CapHeight(Font font) {
  TTF_Font* face = FaceOf(font).measuring.get();
  if (font == Font::kIcons) return Ems(TTF_FontAscent(face) + TTF_FontDescent(face));
  return Ems(Measure(face, font == Font::kDigits ? '8' : 'H').top);
}

GlyphCoverage Typefaces::Rasterise(Font font, char32_t character, int em, int shift) {
  Face& face = FaceOf(font);
  TTF_Font* drawing = face.drawing.get();
  if (std::exchange(face.drawing_em, em) != em) TTF_SetFontSize(drawing, em);

  // In a shaded surface a pixel's palette index is its coverage.
  const SurfaceHandle surface(
      TTF_RenderGlyph32_Shaded(drawing, character, {255, 255, 255, 255}, {0, 0, 0, 255}),
      SDL_FreeSurface);
  if (!surface) return {};
  const Metrics metrics = Measure(drawing, character);
  return Reduce(*surface, shift + std::min(metrics.left, 0),
                -std::max(metrics.top, TTF_FontAscent(drawing)));
}

Typefaces::Face& Typefaces::FaceOf(Font font) {
  std::unique_ptr<Face>& face = faces_[static_cast<std::size_t>(font)];
  if (!face) face = std::make_unique<Face>(font);
  return *face;
}

}  // namespace motorhum
