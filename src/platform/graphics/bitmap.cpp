#include "platform/graphics/bitmap.h"

#include <cerrno>
#include <fstream>

#include <stb/stb_image_write.h>

#include "platform/base/whole_file.h"

namespace motorhum {

void WritePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  WriteWhole(file, [&bitmap](const std::filesystem::path& to) {
    errno = 0;
    // Through a stream of our own, since the encoder does not notice a failed write.
    std::ofstream stream(to, std::ios::binary);
    const auto append = [](void* out, void* bytes, int count) {
      static_cast<std::ofstream*>(out)->write(static_cast<const char*>(bytes), count);
    };
    const int encoded =
        stbi_write_png_to_func(append, &stream, bitmap.size.width, bitmap.size.height,
                               Bitmap::kChannels, bitmap.pixels.data(), 0);
    stream.close();
    return encoded != 0 && stream ? 0 : FailedWrite();
  });
}

}  // namespace motorhum
