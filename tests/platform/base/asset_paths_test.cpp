#include "platform/base/asset_paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/log_lines.h"
#include "support/temp_folder.h"

namespace motorhum {
namespace {

TEST(UserFolder, WarnsOnceOfEachFileThatIsNeverRead) {
  TempFolder folder;
  const AssetPaths paths{.made = folder / "made", .user = folder / "user"};
  folder.Write("made/clips/AudioIdling.wav", "");
  folder.Write("made/clips/AudioNSLI.wav", "");
  folder.Write("made/models/ZX10.glb", "");
  const struct {
    std::string file;
    std::string warning;  // after "<file>: "; none for a file that is read
  } cases[] = {
      {"clips/AudioIdling.wav", ""},
      {"clips/AudioNSLI.ogg", ""},
      {"models/ZX10.glb", ""},
      {"clips/AudioIdling.flac",
       "AudioIdling.wav comes first, so it is read only if that one is "
       "damaged"},
      {"clips/AudioIdlingg.wav",
       "no clip is called AudioIdlingg, so it is not read; "
       "motorhum-assets list names the clips"},
      {"clips/AudioIdling.mp3",
       "a clip is read only from a .wav, .flac or .ogg file; "
       "motorhum-assets list names the clips"},
      {"clips/bike/AudioIdling.wav", ""},
      {"clips/bike",
       "only the files in clips/ are read, not folders; motorhum-assets list "
       "names the clips"},
      {"models/Zx10.glb",
       "no vehicle or place is called Zx10, so it is not read; "
       "docs/models.md names the models"},
      {"models/ZX10.gltf",
       "a model is read only from a .glb file; docs/models.md names the models"},
      {"AudioIdling.wav",
       "only clips/ and models/ are read; motorhum-assets list names the clips, "
       "and docs/models.md names the models"},
  };
  std::vector<std::string> expected;
  for (const auto& [file, warning] : cases) {
    if (!std::filesystem::exists(paths.user / file)) folder.Write("user/" + file, "");
    if (!warning.empty()) expected.push_back((paths.user / file).string() + ": " + warning);
  }

  const LogLines log;
  paths.WarnOfUnreadFiles();
  EXPECT_THAT(log.warnings, testing::UnorderedElementsAreArray(expected));
}

TEST(UserFolder, IsLeftAloneWhenThereIsNone) {
  const LogLines log;
  AssetPaths{.user = "/nowhere/at/all"}.WarnOfUnreadFiles();
  AssetPaths{}.WarnOfUnreadFiles();
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}

}  // namespace
}  // namespace motorhum
