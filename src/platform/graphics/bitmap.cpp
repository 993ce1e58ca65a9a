#include "platform/graphics/bitmap.h"

#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <string>

#include <fmt/core.h>
#include <stb/stb_image_write.h>

#include "platform/base/system_reason.h"

namespace motorhum {
namespace {

// From errno, as the failed open or write left it. A file that is written is made, so only its
// folder can be missing.
[[noreturn]] void FailToWrite(const std::filesystem::path& file, int error) {
  const std::string reason = error == ENOENT ? "its folder does not exist" : SystemReason(error);
  throw std::runtime_error(fmt::format("{}: it cannot be written: {}", file.string(), reason));
}

}  // namespace

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  // Through a stream of our own, since the encoder does not notice a failed write.
  std::ofstream stream(file, std::ios::binary);
  const auto append = [](void* out, void* bytes, int count) {
    static_cast<std::ofstream*>(out)->write(static_cast<const char*>(bytes), count);
  };
  const int encoded = stbi_write_png_to_func(append, &stream, bitmap.size.width, bitmap.size.height,
                                             Bitmap::kChannels, bitmap.pixels.data(), 0);
  stream.close();
  if (encoded == 0 || !stream) FailToWrite(file, errno);
}

}  // namespace motorhum
