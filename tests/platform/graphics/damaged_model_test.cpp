// Files that the glTF library would follow out of their bounds.

#include <cstdint>
#include <string>
#include <utility>

#include <gmock/gmock.h>

#include "platform/graphics/model.h"
#include "support/temp_folder.h"

namespace motorhum {
namespace {

// The length is given along with the pointer, so bytes of zero are kept: 2 becomes the bytes 2, 0,
// 0, 0 on a little-endian machine, which is the order that a .glb uses.
std::string Word(std::size_t number) {
  const auto word = static_cast<std::uint32_t>(number);
  return {reinterpret_cast<const char*>(&word), sizeof word};
}

// With eight bytes of buffer, whatever its chunk claims.
std::string Glb(const std::string& members, std::size_t claimed = 8) {
  std::string json = R"({"asset": {"version": "2.0"}, )" + members + "}";
  // A chunk of a .glb is a multiple of four bytes long, and JSON is padded with spaces: 61 bytes
  // become 64.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  const std::string chunks =
      Word(json.size()) + "JSON" + json + Word(claimed) + std::string("BIN\0", 4) + "12345678";
  return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

TEST(DamagedModel, IsRefusedWithTheReason) {
  // In the row whose extras are a text, the quote after the backslash belongs to the text, so the
  // 1000 brackets are no nesting and the reader gets as far as the missing scene.
  const std::pair<std::string, const char*> cases[] = {
      {Glb(R"("buffers": [{"byteLength": 16}])", 16), "runs past the end of the file"},
      {Glb(R"("extras": )" + std::string(200'000, '[') + std::string(200'000, ']')),
       "nested too deeply"},
      {Glb(R"("extras": "\")" + std::string(1000, '[') + '"'), "there is no scene"},
      {Glb(R"("buffers": [{"byteLength": 8}], "images": [{"bufferView": 0}],
              "bufferViews": [{"buffer": 0, "byteOffset": 900, "byteLength": 4}])"),
       "runs past its buffer"},
  };
  const TempFolder folder;
  for (const auto& [bytes, reason] : cases) {
    const auto file = folder.Write("model.glb", bytes);
    EXPECT_THAT([&] { ReadModel(file); },
                testing::ThrowsMessage<ModelError>(testing::HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace motorhum
