#include "platform/base/asset_paths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/log_lines.h"
#include "support/temp_folder.h"

namespace motorhum {
namespace {

TEST(UserFolder, WarnsOnceOfEachFileThatIsNeverReadAndHandsOnTheNamesOfTheOthers) {
  TempFolder folder;
  const AssetPaths paths{.made = folder / "made", .user = folder / "user"};
  folder.Write("made/clips/AudioIdling.wav", "");
  folder.Write("made/clips/AudioNSLI.wav", "");
  folder.Write("made/models/ZX10.glb", "");
  const struct {
    std::string file;
    std::string warning;    // after "<file>: "; none for a file that is read
    std::string link = "";  // where it leads, for a link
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
      {"clips/AudioNFSR7500.wav",
       "nothing plays AudioNFSR7500, so it is not read; those that play have a clip in "
       "motorhum-assets list"},
      {"clips/AudioNSLI.wav",
       "it is a broken link, to ../takes/rise.wav, which is not there; so it is not read",
       "../takes/rise.wav"},
      {"models/H2.glb",
       "it is a broken link, to /gone/H2.glb, which is not there; so it is not read",
       "/gone/H2.glb"},
      {"sounds", "it is a broken link, to /gone, which is not there; so it is not read", "/gone"},
  };
  std::vector<std::string> expected;
  for (const auto& [file, warning, link] : cases) {
    if (!link.empty()) {
      std::filesystem::create_symlink(link, paths.user / file);
    } else if (!std::filesystem::exists(paths.user / file)) {
      folder.Write("user/" + file, "");
    }
    if (!warning.empty()) expected.push_back((paths.user / file).string() + ": " + warning);
  }

  const LogLines log;
  std::vector<std::pair<AssetPaths::Kind, std::string>> read;
  paths.WalkUserFolder(
      [](std::string_view name) { return name == "AudioNFSR7500"; },
      [&](AssetPaths::Kind kind, const std::string& name) { read.emplace_back(kind, name); });
  EXPECT_THAT(log.warnings, testing::UnorderedElementsAreArray(expected));
  using enum AssetPaths::Kind;
  EXPECT_THAT(read, testing::ElementsAre(std::pair{kClip, "AudioIdling"},
                                         std::pair{kClip, "AudioNSLI"}, std::pair{kModel, "ZX10"}));
}

TEST(UserFolder, IsLeftAloneWhenThereIsNone) {
  const LogLines log;
  AssetPaths{.user = "/nowhere/at/all"}.WalkUserFolder();
  AssetPaths{}.WalkUserFolder();
  EXPECT_THAT(log.warnings, testing::IsEmpty());
}

}  // namespace
}  // namespace motorhum
