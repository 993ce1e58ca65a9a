// A .glb small enough to read at a glance, and to damage in one place.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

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

// The file, with each `from` in its text changed to its `to`.
inline std::string SmallGlb(std::initializer_list<Edit> edits) {
  std::string text(kSmallModel);
  for (const auto& [from, to] : edits) {
    text.replace(text.find(from), from.size(), to);  // throws if it is not there
  }
  text.resize((text.size() + 3) / 4 * 4, ' ');

  const auto bytes = [](const auto& value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof(value));
  };
  const auto word = [&](std::size_t value) { return bytes(static_cast<std::uint32_t>(value)); };
  const std::string buffer = bytes(std::array<float, 10>{-1, -1, 0, 1, -1, 0, 0, 1, 0,
                                                         std::numeric_limits<float>::quiet_NaN()}) +
                             bytes(std::array<std::uint16_t, 4>{0, 1, 2, 3});
  const std::string chunks =
      word(text.size()) + "JSON" + text + word(buffer.size()) + std::string("BIN\0", 4) + buffer;
  return "glTF" + word(2) + word(chunks.size() + 12) + chunks;
}

inline std::string SmallGlb(std::string_view from = "", std::string_view to = "") {
  return SmallGlb({{from, to}});
}

}  // namespace motorhum
