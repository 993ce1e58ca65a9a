// A .glb small enough to read at a glance, and to damage in one place.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <stb/stb_image_write.h>

namespace motorhum {

// A red triangle facing +z, as the node "door" and again as its child "handle". The buffer holds
// the corners, one number that is not finite, and the indices 0 1 2 3.
inline constexpr std::string_view kSmallModel = R"({
  "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
  "nodes": [{"name": "door", "mesh": 0, "translation": [0, 1, 0], "children": [1]},
            {"name": "handle", "mesh": 0, "translation": [2, 0, 0]}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
  "materials": [{"name": "body",
                 "pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1], "metallicFactor": 0}}],
  "accessors": [{"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                {"bufferView": 1, "componentType": 5123, "type": "SCALAR", "count": 3}],
  "bufferViews": [{"buffer": 0, "byteLength": 40}, {"buffer": 0, "byteOffset": 40, "byteLength": 8}],
  "buffers": [{"byteLength": 48}]})";

struct Edit {
  std::string_view from, to;
};

// The text, with each `from` in it changed to its `to`.
inline std::string Edited(std::string text, std::initializer_list<Edit> edits) {
  for (const auto& [from, to] : edits) {
    text.replace(text.find(from), from.size(), to);  // throws if it is not there
  }
  return text;
}

// The bytes of a value as they lie in memory, such as an array of floats.
template <typename T>
std::string BytesOf(const T& value) {
  return {reinterpret_cast<const char*>(&value), sizeof(value)};
}

// A .glb of that JSON and that buffer, each padded to a whole number of words.
inline std::string GlbOf(std::string json, std::string buffer) {
  json.resize((json.size() + 3) / 4 * 4, ' ');
  buffer.resize((buffer.size() + 3) / 4 * 4, '\0');
  const auto word = [](std::size_t value) { return BytesOf(static_cast<std::uint32_t>(value)); };
  const std::string chunks =
      word(json.size()) + "JSON" + json + word(buffer.size()) + std::string("BIN\0", 4) + buffer;
  return "glTF" + word(2) + word(chunks.size() + 12) + chunks;
}

// The 48 bytes of the small model's buffer.
inline std::string SmallBuffer() {
  return BytesOf(std::array<float, 10>{-1, -1, 0, 1, -1, 0, 0, 1, 0,
                                       std::numeric_limits<float>::quiet_NaN()}) +
         BytesOf(std::array<std::uint16_t, 4>{0, 1, 2, 3});
}

// The file, with each `from` in its text changed to its `to`.
inline std::string SmallGlb(std::initializer_list<Edit> edits) {
  return GlbOf(Edited(std::string(kSmallModel), edits), SmallBuffer());
}

inline std::string SmallGlb(std::string_view from = "", std::string_view to = "") {
  return SmallGlb({{from, to}});
}

// The bytes of a PNG file of that size, all red.
inline std::string RedPng(int width, int height) {
  std::string png;
  const std::vector<unsigned char> red = [&] {
    std::vector<unsigned char> pixels;
    for (int i = 0; i < width * height; ++i) pixels.insert(pixels.end(), {255, 0, 0, 255});
    return pixels;
  }();
  stbi_write_png_to_func(
      [](void* out, void* bytes, int count) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), count);
      },
      &png, width, height, 4, red.data(), 0);
  return png;
}

// A .glb of the small model's `json` (as Edited leaves it), with each picture after its buffer as
// an image of the file. Each image has `members` besides its buffer view, such as its name.
inline std::string WithImages(std::string json, const std::vector<std::string>& pictures,
                              std::string_view members = "") {
  std::string buffer = SmallBuffer();
  std::string views;
  std::string images;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    views += fmt::format(R"(, {{"buffer": 0, "byteOffset": {}, "byteLength": {}}})", buffer.size(),
                         pictures[i].size());
    images += fmt::format(R"({}{{"bufferView": {}, "mimeType": "image/png"{}}})", i > 0 ? ", " : "",
                          i + 2, members);
    buffer += pictures[i];
  }
  return GlbOf(
      Edited(std::move(json),
             {{R"("byteLength": 8}])", fmt::format(R"("byteLength": 8}}{}])", views)},
              {R"("byteLength": 48}])",
               fmt::format(R"("byteLength": {}}}], "images": [{}])", buffer.size(), images)}}),
      buffer);
}

}  // namespace motorhum
