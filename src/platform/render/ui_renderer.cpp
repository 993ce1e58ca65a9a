/*
 * Turns the placed rects of a Ui into quads and draws them over a surface. Draw has the Ui fill
 * placed_, Gather converts each rect to pixels, and AddImage and AddText add its quads to
 * batches_. Glyphs come from atlas_ while the quads are being made, so nothing is drawn until a
 * whole gather is done.
 */
#include "platform/render/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/ui/image.h"
#include "platform/ui/rect.h"

namespace motorhum {
namespace {

using Kind = UiBatches::Kind;

// Round the rim, as UiQuad needs. AddText flips y and so reverses the winding, which does not
// matter because UiBatches draws with culling off.
constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
// A stroke this many pixels wide reaches past the middle of the shape, so StrokeDistance leaves no
// hole.
constexpr float kNoStroke = 1e6F;
// Above this many pixels to the em, the eye no longer sees a glyph moved to a whole pixel.
constexpr float kLargestShiftedEm = 48;

Vec4 Premultiplied(Color color, Color tint, float alpha) {
  const Vec3 rgb{color.r * tint.r, color.g * tint.g, color.b * tint.b};
  return Vec4(rgb, 1) * (color.a * tint.a * alpha);
}

// Only the x axis is tested for a turn; the signs rule out a mirrored rect.
bool IsUpright(const PlacedRect& placed) {
  return std::abs(placed.x_axis.y) < 1e-4F && placed.x_axis.x > 0 && placed.y_axis.y > 0;
}

Vec2 At(const PlacedRect& placed, Vec2 local) {
  return placed.centre + local.x * placed.x_axis + local.y * placed.y_axis;
}

bool IsArc(const Image& image) {
  return image.style.fill == Fill::kRadial &&
         std::abs(image.style.arc_sweep) * image.fill_amount < 360;
}

Kind KindOf(const Image& image, const PlacedRect& placed) {
  const ImageStyle& style = image.style;
  // The order of these tests settles what wins: a picture ignores the arc and the glow, and an arc
  // ignores the glow. Linear gradients need no kind, as they lie in the corners' colours.
  if (!style.picture.empty()) return Kind::kPicture;
  if (IsArc(image)) return style.round_caps && style.stroke > 0 ? Kind::kCappedArc : Kind::kArc;
  if (style.gradient == Gradient::kOutward) return Kind::kGlow;
  // A flat quad has no smooth edge, which only a thin or a turned one would miss.
  const bool plain = style.radius + style.stroke + style.softness + style.border == 0;
  const bool broad = std::min(placed.size.x, placed.size.y) > 32;
  return plain && broad && IsUpright(placed) ? Kind::kFlat : Kind::kBox;
}

// What a linear fill leaves of the quad, which reaches `margin` beyond the shape.
Area FilledPart(const Image& image, Vec2 half, float margin) {
  Area part{-half - margin, half + margin};
  if (image.fill_amount >= 1) return part;
  // With a half width of 50 and an amount of 0.25, front.x is -25: a fill to the right keeps -50
  // to -25, one to the left 25 to 50.
  const Vec2 front = half * (2 * image.fill_amount - 1);
  if (image.style.fill == Fill::kRight) part.high.x = front.x;
  if (image.style.fill == Fill::kLeft) part.low.x = -front.x;
  if (image.style.fill == Fill::kUp) part.high.y = front.y;
  if (image.style.fill == Fill::kDown) part.low.y = -front.y;
  return part;
}

// Angles run clockwise from straight up. A start of 0 and a sweep of 360 at amount 0.5 give a
// middle of 90 degrees and half a sweep of 90, so (1, 0, 1, 0): the right half. The sine of half
// the sweep loses its sign because the shader mirrors the arc about its middle.
Vec4 ArcOf(const Image& image) {
  const float sweep = glm::radians(image.style.arc_sweep) * std::min(image.fill_amount, 1.F);
  const float middle = glm::radians(image.style.arc_start) + sweep / 2;
  return {std::sin(middle), std::cos(middle), std::abs(std::sin(sweep / 2)), std::cos(sweep / 2)};
}

}  // namespace

UiRenderer::UiRenderer(Pictures pictures) : pictures_(std::move(pictures)) {}

void UiRenderer::Draw(const Ui& ui, const Surface& surface) {
  const CanvasView view{Vec2(surface.size.width, surface.size.height)};
  ui.Place(view.visible(), placed_);
  Gather(view);
  if (atlas_.full()) {
    // Most of what it holds is of sizes that a tween or a resize has passed through.
    atlas_.Clear();
    // The quads hold places in the atlas, which clearing makes stale, so all of them are made
    // again. There is one retry: the second result is drawn even if the atlas has filled up once
    // more.
    Gather(view);
  }
  // This binds the surface only now, since pictures_ may have bound targets of its own during
  // Gather.
  batches_.Draw(surface);
}

void UiRenderer::Gather(const CanvasView& view) {
  batches_.Clear();
  const auto to_pixels = [origin = view.visible().low, zoom = view.scale()](Vec2 point) {
    return (point - origin) * zoom;
  };
  // A copy, so that a second gather starts again from the rect's own units.
  for (PlacedRect placed : placed_) {
    // The shorter axis's length moves into the size, so that strokes and edges can be measured in
    // pixels. Axes of 2 and 3 under a view scale of 1.5 give a scale of 3 and axes of 1 and 1.5. A
    // rect shrunk to nothing gets size 0, and AddImage and AddText return before using its axes.
    const float stretch = std::min(glm::length(placed.x_axis), glm::length(placed.y_axis));
    const float scale = stretch * view.scale();
    placed.centre = to_pixels(placed.centre);
    placed.x_axis /= stretch;
    placed.y_axis /= stretch;
    placed.size *= scale;
    placed.clip = {to_pixels(placed.clip.low), to_pixels(placed.clip.high)};
    if (placed.rect->image != nullptr) AddImage(*placed.rect->image, placed, scale);
    if (placed.rect->text != nullptr) AddText(*placed.rect->text, placed, scale);
  }
}

void UiRenderer::AddImage(const Image& image, const PlacedRect& placed, float scale) {
  const ImageStyle& style = image.style;
  const Vec2 half = placed.size / 2.F;
  if (image.fill_amount <= 0 || half.x <= 0 || half.y <= 0) return;

  UiBatches::Material material{.kind = KindOf(image, placed), .clip = placed.clip};
  if (material.kind == Kind::kPicture) {
    // One that is scrolled out of view is not worth drawing yet.
    if (Area{placed.centre - half, placed.centre + half}.Within(placed.clip).empty()) return;
    material.texture = pictures_ ? pictures_(style.picture) : nullptr;
    if (material.texture == nullptr) return;
  }

  const bool glows = material.kind == Kind::kGlow;
  const Vec4 from = Premultiplied(style.color, image.tint, placed.alpha);
  const Vec4 to = Premultiplied(style.color_to, image.tint, placed.alpha);
  // A clear first colour is not enough to skip the image, since the gradient's other end or the
  // border may still show.
  if (from.a <= 0 && style.gradient == Gradient::kNone && style.border == 0) return;

  const float edge = std::max(style.softness * scale, 1.F);
  // The radius is held to half the shorter side: 30 on a shape of 100 by 20 becomes 10. A glow
  // carries its outer colour in rim_color, so its border width must be 0.
  const UiVertex shared{
      .color = from,
      .rim_color = glows ? to : Premultiplied(style.border_color, {}, placed.alpha),
      .shape = {half, std::min({style.radius * scale, half.x, half.y}), edge},
      .bands = {style.stroke > 0 ? style.stroke * scale : kNoStroke,
                glows ? 0 : style.border * scale},
      .arc = ArcOf(image)};
  const bool hard_edged = material.kind == Kind::kFlat || material.kind == Kind::kPicture;
  // Half of the soft edge lies outside the outline, and the quad must reach that far or the edge
  // is cut off.
  const Area part = FilledPart(image, half, hard_edged ? 0 : edge / 2);

  UiQuad quad;
  std::ranges::transform(kCorners, quad.begin(), [&](Vec2 corner) {
    UiVertex vertex = shared;
    vertex.local = glm::mix(part.low, part.high, corner);
    vertex.position = At(placed, vertex.local);
    // Measured over the whole shape, not its filled part, so a bar filled to a quarter shows the
    // first quarter of its gradient.
    const Vec2 fraction = vertex.local / placed.size + 0.5F;
    if (style.gradient == Gradient::kRight) vertex.color = glm::mix(from, to, fraction.x);
    if (style.gradient == Gradient::kUp) vertex.color = glm::mix(from, to, fraction.y);
    if (material.kind == Kind::kPicture) vertex.local = fraction;
    return vertex;
  });
  batches_.Add(material, quad);
}

void UiRenderer::AddText(const Text& text, const PlacedRect& placed, float scale) {
  const TextStyle& style = text.style;
  const float em = style.size * scale;
  if (em < 1) return;
  // The layout works in the rect's units, so the size is scaled back here and each pen is scaled
  // up below.
  LayOutText(text.text, style, placed.size / scale, typefaces_, glyphs_);

  const UiBatches::Material material{Kind::kGlyph, &atlas_.texture(), placed.clip};
  const Vec4 color = Premultiplied(style.color, {}, placed.alpha);
  const float steps = em <= kLargestShiftedEm ? kSubpixels : 1;
  for (const SetGlyph& set : glyphs_) {
    PlacedRect pen = placed;
    pen.centre = At(placed, set.pen * scale);
    int shift = 0;
    if (IsUpright(placed)) {
      // Texels land on pixels; what is left of the pen's place is drawn into the glyph.
      const float x = std::round(pen.centre.x * steps) / steps;
      // At 4 steps an x of 10.3 is rounded to 10.25, which gives pixel 10 and a shift of 1. Turned
      // text skips this and keeps its exact place with no shift.
      pen.centre = {std::floor(x), std::round(pen.centre.y)};
      shift = static_cast<int>((x - pen.centre.x) * kSubpixels);
    }
    const GlyphAtlas::Glyph glyph = atlas_.Get(
        style.font, set.character, static_cast<int>(std::lround(em * kSubpixels)), shift);
    UiQuad quad;
    std::ranges::transform(kCorners, quad.begin(), [&](Vec2 corner) {
      // The atlas holds the top row first, so the texel's y grows while the position's y falls.
      const Vec2 inside = corner * glyph.size;
      return UiVertex{.position = At(pen, glyph.upper_left + Vec2{inside.x, -inside.y}),
                      .local = (glyph.texel + inside) / float{GlyphAtlas::kSide},
                      .color = color};
    });
    batches_.Add(material, quad);
  }
}

}  // namespace motorhum
