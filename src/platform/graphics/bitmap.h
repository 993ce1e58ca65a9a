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

// Whole or not at all: a picture that was there stays when the new one cannot be written in full.
// Throws std::runtime_error, naming the file, and why.
void WritePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace motorhum
