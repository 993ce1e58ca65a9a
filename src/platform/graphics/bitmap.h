// A picture in memory, and its way into a PNG file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace motorhum {

struct Size {
  int width = 0;
  int height = 0;

  float aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
  bool operator==(const Size&) const = default;
};

// Four bytes a pixel (sRGB and alpha), the top row first.
struct Bitmap {
  static constexpr int kChannels = 4;

  Size size;
  std::vector<std::uint8_t> pixels;
};

// Throws std::runtime_error, naming the file, when it cannot be written in full.
void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace motorhum
