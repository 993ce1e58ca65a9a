// A user's whole folder of clips and models, as the app walks it: what it is told, in what order,
// and what then plays and draws.
#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sndfile.hh>

#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/graphics/model_instance.h"
#include "scenes/app.h"
#include "support/drive.h"
#include "support/log_lines.h"
#include "support/small_model.h"
#include "support/temp_folder.h"

namespace motorhum {
namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// A folder is no file of either kind, whatever its name; what it stands in for is the made one.
TEST(UserFolder, AFolderNamedLikeAClipOrAModelGetsOneWarningAndTheMadeOneIsUsed) {
  const TempFolder user;
  fs::create_directories(user / "clips/AudioIdling.wav");
  fs::create_directories(user / "models/ZX10.glb");

  Drive drive("MotorhumScene-ZX10", {.world = {.assets = {.user = user.path()}}});
  drive.StartEngine();
  drive.Wait(0.5);
  EXPECT_THAT(drive.warnings(),
              ElementsAre((user / "clips/AudioIdling.wav").string() +
                              ": only the files in clips/ are read, not folders; motorhum-assets "
                              "list names the clips",
                          (user / "models/ZX10.glb").string() +
                              ": only the files in models/ are read, not folders; docs/models.md "
                              "names the models"));

  ASSERT_TRUE(drive.IsSounding("AudioIdling"));
  const Clip made = Clip::Read(AssetPaths::MadeFolder() / "clips/AudioIdling.wav");
  for (const AudioSource* source : drive.world().audio().sources()) {
    if (source->clip_name() == "AudioIdling") {
      EXPECT_FLOAT_EQ(source->length(), ToSeconds(made.length()));
    }
  }
  const auto& vehicle = *drive.world().root().Find("vehicle")->Get<ModelInstance>();
  EXPECT_NE(vehicle.model().FindNode("console-screen"), nullptr);
}

// The bytes of a tone of that many seconds at 8 kHz.
std::string Recording(int format, double seconds) {
  const TempFolder folder;
  const fs::path file = folder.Write("tone", "");
  std::vector<float> tone(static_cast<std::size_t>(seconds * 8000));
  for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = (i / 20) % 2 == 0 ? 0.2F : -0.2F;
  SndfileHandle(file.string(), SFM_WRITE, format, 1, 8000).write(tone.data(), std::ssize(tone));
  return folder.Read("tone");
}

// A file system lists a folder in an order of its own: ext4 by a hash of the names, tmpfs by when
// each was made. The warnings keep the order of the paths, those of the files that are read among
// those of the files that are not, and those of the files of one name too, which are read in an
// order of their own. Each file gets one warning at most.
TEST(UserFolder, WarnsInTheOrderOfThePathsWhateverOrderTheFilesWereMadeIn) {
  const std::string big = SmallGlb(R"("translation": [0, 1, 0])",
                                   R"("translation": [0, 1, 0], "scale": [100, 100, 100])");
  const struct {
    std::string file;  // a folder where it ends in /
    std::string bytes;
    std::vector<std::string_view> warnings;  // words of each, in the order given
  } files[] = {
      {"README.txt", "", {"only clips/ and models/ are read"}},
      {"clips/AudioIdling.wav", "RIFF, but no more", {"; using the made clip"}},
      {"clips/AudioIdlingg.wav", "", {"no clip is called AudioIdlingg"}},
      {"clips/AudioNBLIPC14000.WAV", Recording(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2.7), {}},
      {"clips/AudioNBLIPC14000.wav/", "", {"not folders"}},
      {"clips/AudioNFSR.flac", "", {"AudioNFSR.wav comes first, so it is read only if "}},
      {"clips/AudioNFSR.wav", Recording(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2.1), {}},
      {"clips/AudioNFSR7500.wav", "", {"nothing plays AudioNFSR7500"}},
      {"clips/AudioNSLI.flac", "fLaC, but no more", {"; using AudioNSLI.ogg instead"}},
      {"clips/AudioNSLI.mp3", "", {"a clip is read only from"}},
      {"clips/AudioNSLI.ogg", Recording(SF_FORMAT_OGG | SF_FORMAT_VORBIS, 7.3), {}},
      {"clips/AudioNSLI.wav", "", {"; using AudioNSLI.ogg instead"}},
      {"clips/notes.txt", "", {"a clip is read only from"}},
      {"models/H2.glb", big, {"it lacks the nodes", "far too large"}},
      {"models/ZX10.glb", "glTF, but no more", {"; using the made model"}},
      {"models/zx10.glb", "", {"no vehicle or place is called zx10"}},
  };

  // In the temporary folder, and in memory where there is such a file system.
  std::vector<fs::path> parents = {fs::temp_directory_path()};
  if (std::error_code absent; fs::is_directory("/dev/shm", absent))
    parents.emplace_back("/dev/shm");
  bool listed_otherwise = false;
  for (const fs::path& parent : parents) {
    for (const bool backwards : {false, true}) {
      SCOPED_TRACE(parent.string() + (backwards ? ", made backwards" : ", made forwards"));
      const TempFolder user(parent);
      const auto make = [&](const auto& each) {
        if (each.file.ends_with('/')) {
          fs::create_directories(user / each.file);
        } else {
          user.Write(each.file, each.bytes);
        }
      };
      if (backwards) {
        std::for_each(std::rbegin(files), std::rend(files), make);
      } else {
        std::ranges::for_each(files, make);
      }
      std::vector<fs::path> listed;
      for (const auto& entry : fs::directory_iterator(user / "clips")) listed.push_back(entry);
      listed_otherwise = listed_otherwise || !std::ranges::is_sorted(listed);

      std::vector<testing::Matcher<const std::string&>> expected;
      for (const auto& [file, bytes, warnings] : files) {
        const std::string path = (user / file).string();
        for (const std::string_view words : warnings) {
          expected.push_back(
              AllOf(StartsWith(path.substr(0, path.find_last_not_of('/') + 1) + ": "),
                    HasSubstr(std::string(words))));
        }
      }
      const LogLines log;
      App app({.world = {.assets = {.user = user.path()}}, .read_user_files = true});
      EXPECT_THAT(log.warnings, testing::ElementsAreArray(expected));

      const Clip made = Clip::Read(AssetPaths::MadeFolder() / "clips/AudioIdling.wav");
      EXPECT_EQ(app.world().audio().clips().Load("AudioIdling")->length(), made.length());
      EXPECT_NEAR(ToSeconds(app.world().audio().clips().Load("AudioNSLI")->length()), 7.3, 0.01);
      EXPECT_NEAR(ToSeconds(app.world().audio().clips().Load("AudioNBLIPC14000")->length()), 2.7,
                  0.01);
      EXPECT_NE(app.world().models().Load("H2")->FindNode("door"), nullptr);
      EXPECT_NE(app.world().models().Load("ZX10")->FindNode("console-screen"), nullptr);
    }
  }
  ASSERT_TRUE(listed_otherwise) << "every folder was listed in the order of its paths";
}

}  // namespace
}  // namespace motorhum
