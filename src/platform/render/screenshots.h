// Pictures of a world as a window would show it, without a window or a display.
#pragma once

#include <filesystem>

#include "platform/graphics/bitmap.h"
#include "platform/render/gl_context.h"
#include "platform/render/renderer.h"

namespace motorhum {

class Screenshots {
 public:
  // Opens GL, or throws std::runtime_error.
  explicit Screenshots(World& world, Size size = {1920, 1080})
      : renderer_(world, Renderer::Pictures::kAllAtOnce), target_(size, {}) {}

  Bitmap Take() {
    renderer_.Draw(target_.surface());
    return target_.surface().Read();
  }
  // As a PNG. Throws std::runtime_error when the file cannot be written.
  void Save(const std::filesystem::path& file) { WritePng(Take(), file); }

 private:
  GlContext context_;
  Renderer renderer_;
  RenderTarget target_;
};

}  // namespace motorhum
