#include "platform/graphics/bitmap.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>
#include <stb/stb_image_write.h>

namespace motorhum {
namespace {

// Why a file cannot be written, in a user's words; the rarer reasons in the system's.
constexpr std::pair<int, std::string_view> kReasons[] = {
    {ENOENT, "its folder does not exist"},
    {ENOTDIR, "a part of its path is a file, not a folder"},
    {EISDIR, "it is a folder"},
    {EACCES, "permission is denied"},
    {ENOSPC, "the disk is full"},
};

// From errno, as the failed open or write left it.
[[noreturn]] void FailToWrite(const std::filesystem::path& file, int error) {
  const auto* known = std::ranges::find(kReasons, error, &std::pair<int, std::string_view>::first);
  std::string reason(known != std::end(kReasons) ? known->second : std::strerror(error));
  reason.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(reason.front())));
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
