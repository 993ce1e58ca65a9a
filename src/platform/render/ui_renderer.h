// Draws the world's canvases over whatever a surface holds. Needs a current GlContext.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/render/gl_objects.h"
#include "platform/render/glyph_atlas.h"
#include "platform/render/text_layout.h"
#include "platform/render/typefaces.h"
#include "platform/render/ui_batches.h"
#include "platform/ui/ui.h"

namespace motorhum {

class Image;

class UiRenderer {
 public:
  // The portrait of the model with this tag, premultiplied and with its bottom row at v = 0, or
  // null while there is none. It may draw into targets of its own.
  using Pictures = std::function<const Texture*(const std::string& tag)>;

  explicit UiRenderer(Pictures pictures = {});

  // Leaves `surface` bound, with blending, depth test and culling off.
  void Draw(const Ui& ui, const Surface& surface);

 private:
  // These take rects whose places and sizes are in pixels; `scale` is pixels to a rect's unit.
  void AddImage(const Image& image, const PlacedRect& placed, float scale);
  void AddText(const Text& text, const PlacedRect& placed, float scale);
  void Gather(const CanvasView& view);

  Pictures pictures_;
  Typefaces typefaces_;
  GlyphAtlas atlas_{typefaces_};
  UiBatches batches_;
  std::vector<PlacedRect> placed_;
  std::vector<SetGlyph> glyphs_;
};

}  // namespace motorhum
