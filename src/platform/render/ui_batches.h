// The UI's quads, gathered into as few draws as their overlaps allow. Each kind of quad has a
// shader of its own, since software GL pays at every pixel for every branch of a shared one.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/gl_objects.h"
#include "platform/ui/canvas_view.h"

namespace motorhum {

// Lengths are in pixels, from the surface's lower left; colours are premultiplied.
struct UiVertex {
  Vec2 position{};
  Vec2 local{};  // from the shape's middle, or a place in the texture
  Vec4 color{};
  Vec4 rim_color{};  // of the border, or the outer one of a glow
  Vec4 shape{};      // half the width, half the height, the corners' radius, the edge's width
  Vec2 bands{};      // the widths of the stroke and of the border
  Vec4 arc{};        // sine and cosine of the middle's angle, then of half the sweep
};

using UiQuad = std::array<UiVertex, 4>;  // round the rim

class UiBatches {
 public:
  enum class Kind { kFlat, kBox, kGlow, kArc, kCappedArc, kGlyph, kPicture };

  struct Material {
    Kind kind = Kind::kFlat;
    const Texture* texture = nullptr;
    Area clip;
    bool operator==(const Material&) const = default;
  };

  UiBatches();

  void Clear() { used_ = 0; }
  void Add(const Material& material, const UiQuad& quad);
  void Draw(const Surface& surface);

 private:
  struct Batch {
    Material material;
    Area covered;
    std::vector<UiVertex> vertices;
  };

  Batch& BatchFor(const Material& material, const Area& covered);

  std::vector<Shader> shaders_;  // by kind
  VertexArray vertex_array_;
  std::vector<Batch> batches_;  // those past `used_` are kept for their capacity
  std::size_t used_ = 0;
};

}  // namespace motorhum
