/*
 * Draws simple red shapes into a window and tests single pixels, then checks the glyph atlas and
 * the text layout on their own. The drawing tests share one canvas, and IsRed takes a fresh
 * picture at each call, so a change to a style or a flag shows in the next check.
 */
#include "platform/render/ui_renderer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/screenshots.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"

namespace motorhum {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Size kWindow{600, 270};  // wider than the canvas

struct Drawing : testing::Test {
  Drawing() { screen.Add<Canvas>(); }

  // The centre is measured from the parent, so a box on the screen is given the canvas's centre
  // and a box inside another can be given zero.
  static Object& Box(Object& parent, Vec2 centre, Vec2 size) {
    Object& object = parent.AddChild("box");
    object.transform().position = Vec3(centre, 0);
    object.Add<Rect>(size);
    return object;
  }

  // Whether the window shows red at a place measured from the canvas's middle.
  bool IsRed(Vec2 offset) {
    const Bitmap picture = screenshots.Take();
    // Four canvas units make one pixel, and y is flipped because picture rows run downwards: {120,
    // 120} lands on 300 + 30 = 330 and 135 - 30 = 105.
    const glm::ivec2 pixel = Vec2(kWindow.width, kWindow.height) / 2.F + offset * Vec2{0.25, -0.25};
    const auto* rgba = &picture.pixels[(pixel.y * kWindow.width + pixel.x) * Bitmap::kChannels];
    return rgba[0] > 200 && rgba[1] < 50;
  }

  World world;
  Object& screen = world.AddObject("screen");
  Screenshots screenshots{world, kWindow};
};

TEST_F(Drawing, AShapeCoversWhatItsStyleAndFillSay) {
  struct Case {
    const char* name;
    ImageStyle style;
    float fill_amount;
    Vec2 covered, clear;
  };
  // The box reaches 200 from its middle. The ring's stroke of 40 thus covers 160 to 200, and a
  // quarter filled upwards covers y from -200 to -100. Radial fills start at the top and run
  // clockwise unless the sweep is negative.
  const Case cases[] = {
      {"disc", {.radius = kFullyRound}, 1, {120, 120}, {180, 180}},
      {"ring", {.radius = kFullyRound, .stroke = 40}, 1, {0, 180}, {0, 120}},
      {"rising", {.fill = Fill::kUp}, 0.25F, {0, -120}, {0, -80}},
      {"from the right", {.fill = Fill::kLeft}, 0.25F, {120, 0}, {80, 0}},
      {"a quarter turn", {.fill = Fill::kRadial}, 0.25F, {100, 100}, {-100, 100}},
      {"three quarters", {.fill = Fill::kRadial}, 0.75F, {-100, -100}, {-100, 100}},
      {"anticlockwise", {.fill = Fill::kRadial, .arc_sweep = -180}, 0.5F, {-100, 100}, {100, 100}},
  };
  Image& image = Box(screen, kCanvasCentre, {400, 400}).Add<Image>();
  for (const Case& shape : cases) {
    image.style = shape.style;
    // Must follow the line above, which replaces the whole style with its colour.
    image.style.color = kRed;
    image.fill_amount = shape.fill_amount;
    EXPECT_TRUE(IsRed(shape.covered)) << shape.name;
    EXPECT_FALSE(IsRed(shape.clear)) << shape.name;
  }
}

TEST_F(Drawing, ABackdropBleedsToTheWindowsEdgeAndAListClips) {
  Object& list = Box(screen, kCanvasCentre, {200, 200});
  Object& backdrop = Box(list, {}, kCanvasSize);
  backdrop.Add<Image>(ImageStyle{.color = kRed});
  // The window reaches 600 / 2 * 4 = 1200 units from the middle, so 1100 is inside it but beyond
  // the canvas.
  EXPECT_FALSE(IsRed({1100, 0}));
  Rect::Of(backdrop).bleeds = true;
  EXPECT_TRUE(IsRed({1100, 0}));
  Rect::Of(list).clips = true;
  // The list is 200 wide, so it cuts at 100 even though the backdrop inside it bleeds.
  EXPECT_TRUE(IsRed({80, 0}));
  EXPECT_FALSE(IsRed({120, 0}));
}

TEST_F(Drawing, BatchingKeepsTheOrderOfWhatOverlaps) {
  Box(screen, kCanvasCentre, {400, 400}).Add<Image>(ImageStyle{.radius = 10});
  Box(screen, kCanvasCentre, {300, 300}).Add<Image>();
  // Drawn in one batch with the first box, which is rounded too, this one would end up under the
  // plain box between them.
  Box(screen, kCanvasCentre, {200, 200}).Add<Image>(ImageStyle{.color = kRed, .radius = 10});
  EXPECT_TRUE(IsRed({}));
}

TEST(GlyphAtlas, TakesGlyphsAgainAfterItWasFull) {
  const GlContext context;
  Typefaces typefaces;
  GlyphAtlas atlas(typefaces);
  int em = 1600;
  while (!atlas.full()) atlas.Get(Font::kBold, 'W', ++em, 0);
  // Each turn of the loop asks for a new size, so em is left at the request that filled the atlas.
  // A full atlas answers with an empty glyph, and the same request succeeds after Clear.
  EXPECT_EQ(atlas.Get(Font::kBold, 'W', em, 0).size, Vec2(0));
  atlas.Clear();
  EXPECT_GT(atlas.Get(Font::kBold, 'W', em, 0).size.x, 300);
}

TEST(TextLayout, WrapsBetweenWordsAndAlignsEachLine) {
  Typefaces typefaces;
  std::vector<SetGlyph> glyphs;
  const TextStyle style = TextStyle{.size = 40}.Right().Paragraph();
  LayOutText("turn the key\nrev \u2192", style, {170, 400}, typefaces, glyphs);

  std::vector<std::u32string> lines;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const auto [character, pen] = glyphs[i];
    // y grows upwards, so a smaller pen.y begins a new line.
    if (i == 0 || pen.y < glyphs[i - 1].pen.y) lines.emplace_back();
    lines.back() += character;
    if (i + 1 == glyphs.size() || glyphs[i + 1].pen.y < pen.y) {
      // The 170 wide box is centred on 0, so right-aligned lines end at 170 / 2 = 85, where the
      // last glyph's pen plus its advance must lie.
      EXPECT_NEAR(pen.x + style.size * typefaces.Advance(style.font, character), 85, 0.01);
    }
  }
  // Spaces yield no glyph, hence "turnthe".
  EXPECT_EQ(lines, (std::vector<std::u32string>{U"turnthe", U"key", U"rev\u2192"}));
}

}  // namespace
}  // namespace motorhum
