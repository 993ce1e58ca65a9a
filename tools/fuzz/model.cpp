/*
 * Feeds the fuzzer's bytes to ReadModel as a .glb in memory and checks that an accepted model has
 * its indices in range, finite numbers and pixels in its images. A ModelError counts as a refusal.
 */
#include "platform/graphics/model.h"

#include <algorithm>
#include <cmath>

#include "fuzz/fuzz.h"

namespace motorhum {
namespace {

using namespace std::string_view_literals;

// Four bytes in the machine's own order, which is the .glb's only where that is little-endian.
std::string Word(std::size_t number) {
  const auto word = static_cast<std::uint32_t>(number);
  return {reinterpret_cast<const char*>(&word), sizeof word};
}

std::string Chunk(std::string_view type, std::string bytes) {
  // Pads to a multiple of four, 5 bytes to 8, before the length is taken, as that counts the
  // padding.
  bytes.resize((bytes.size() + 3) / 4 * 4, ' ');
  return Word(bytes.size()).append(type).append(bytes);
}

// Hardly a mutation of a .glb leaves its lengths right. So an input may also be the JSON, a zero
// and the buffer, and have its lengths worked out here.
std::string AsGlb(std::string_view input) {
  if (input.starts_with("glTF")) return std::string(input);
  const std::size_t zero = input.find('\0');
  std::string chunks = Chunk("JSON", std::string(input.substr(0, zero)));
  // The sv literal keeps the zero that makes the type four bytes long; a plain string would end
  // before it.
  if (zero != input.npos) chunks += Chunk("BIN\0"sv, std::string(input.substr(zero + 1)));
  // The total includes the 12 bytes of magic, version and the total itself.
  return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

void CheckSound(const Model& model) {
  for (const Model::Node& node : model.nodes) {
    // An infinity or NaN in one component carries into the sum, so one test covers them all.
    Check(std::isfinite(glm::length(node.rotation) + glm::length(node.scale)));
    for (const Model::Primitive& primitive : node.primitives) {
      Check(primitive.material < model.materials.size());
      for (const std::uint32_t index : primitive.indices) Check(index < primitive.vertices.size());
      for (const Model::Vertex& vertex : primitive.vertices) {
        Check(std::isfinite(glm::length(vertex.position + vertex.normal + vertex.color)));
      }
    }
  }
  for (const Material& material : model.materials) {
    Check(std::isfinite(material.color.r + material.color.g + material.color.b));
  }
  for (const Model::Image& image : model.images) Check(!image.bitmap->pixels.empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    CheckSound(ReadModel(MemoryFile(AsGlb(AsText(data, size))).path()));
  } catch (const ModelError&) {
  }
  return 0;
}

}  // namespace motorhum
