#include "platform/graphics/bitmap.h"

#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <stb/stb_image_write.h>

namespace motorhum {

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  // Through a stream of our own, since the encoder does not notice a failed write.
  std::ofstream stream(file, std::ios::binary);
  const auto append = [](void* out, void* bytes, int count) {
    static_cast<std::ofstream*>(out)->write(static_cast<const char*>(bytes), count);
  };
  const int encoded = stbi_write_png_to_func(append, &stream, bitmap.size.width, bitmap.size.height,
                                             Bitmap::kChannels, bitmap.pixels.data(), 0);
  stream.close();
  if (encoded == 0 || !stream) {
    throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
  }
}

}  // namespace motorhum
