#include "platform/base/asset_paths.h"

#include <array>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/log_lines.h"
#include "support/temp_folder.h"

namespace motorhum {
namespace {

TEST(UserFolder, WarnsOnceOfEachFileThatIsNeverReadAndHandsOnTheNamesOfTheOthers) {
  TempFolder folder;
  const AssetPaths paths{.made = folder / "made", .user = folder / "user"};
  folder.Write("made/clips/AudioIdling.wav", "");
  folder.Write("made/clips/AudioNSLI.wav", "");
  folder.Write("made/clips/AudioNFSR.wav", "");
  folder.Write("made/models/ZX10.glb", "");
  folder.Write("made/models/STriple.glb", "");
  const struct {
    std::string file;
    std::string warning;    // after "<file>: "; none for a file that is read
    std::string link = "";  // where it leads, for a link
    bool fifo = false;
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
      // Recorders write the ending in capitals; a name is the player's only in its own case.
      {"clips/AudioNFSR.WAV", ""},
      {"clips/AudioNFSR.Flac",
       "AudioNFSR.WAV comes first, so it is read only if that one is damaged"},
      {"clips/AudioNFSR.wav",
       "AudioNFSR.WAV comes first, so it is read only if that one is damaged"},
      {"models/STriple.GLB", ""},
      {"models/STriple.glb", "STriple.GLB comes first, so it is read only if that one is damaged"},
      {"clips/audionfsr.wav",
       "no clip is called audionfsr, so it is not read; one is called AudioNFSR, and a name must "
       "match it in case"},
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
      {"clips/AudioIdling.ogg",
       "it is a link that loops, to AudioIdling.ogg, and never reaches a file; so it is not read",
       "AudioIdling.ogg"},
      {"models/ZX10.glb.glb",
       "it is a link that loops, to ZX10.glb.lnk, and never reaches a file; so it is not read",
       "ZX10.glb.lnk"},
      {"models/ZX10.glb.lnk",
       "it is a link that loops, to ZX10.glb.glb, and never reaches a file; so it is not read",
       "ZX10.glb.glb"},
      // Of the right name, so it is not its name that is wrong.
      {"clips/AudioNSLI.flac",
       "it is neither a file nor a folder, so it is not read; only files are read", "", true},
  };
  std::vector<std::string> expected;
  for (const auto& [file, warning, link, fifo] : cases) {
    if (fifo) {
      ASSERT_EQ(mkfifo((paths.user / file).c_str(), 0600), 0);
    } else if (!link.empty()) {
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
  EXPECT_THAT(read,
              testing::ElementsAre(std::pair{kClip, "AudioIdling"}, std::pair{kClip, "AudioNFSR"},
                                   std::pair{kClip, "AudioNSLI"}, std::pair{kModel, "STriple"},
                                   std::pair{kModel, "ZX10"}));
}

// What `run` gives as the user nobody, in a child process: permissions keep nobody out of a folder
// as they keep out any user who does not own it, and root, who runs the tests, out of none.
std::vector<std::string> AsNobody(const std::function<std::vector<std::string>()>& run) {
  constexpr gid_t kNobody = 65534;
  std::array<int, 2> ends{};
  if (pipe(ends.data()) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    if (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
    std::string lines;
    for (const std::string& line : run()) lines.append(line).push_back('\n');
    for (std::string_view rest = lines; !rest.empty();) {
      const ssize_t written = write(ends[1], rest.data(), rest.size());
      if (written <= 0) _exit(3);
      rest.remove_prefix(written);
    }
    _exit(0);
  }
  close(ends[1]);
  std::string lines;
  std::array<char, 4096> buffer{};
  for (ssize_t got; (got = read(ends[0], buffer.data(), buffer.size())) > 0;) {
    lines.append(buffer.data(), got);
  }
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("the run as nobody failed");
  }
  std::vector<std::string> result;
  for (std::size_t start = 0, end; (end = lines.find('\n', start)) != std::string::npos;
       start = end + 1) {
    result.push_back(lines.substr(start, end - start));
  }
  return result;
}

// The warnings of a walk by the user nobody.
std::vector<std::string> WarningsAsNobody(const AssetPaths& paths) {
  return AsNobody([&paths] {
    std::vector<std::string> lines;
    const log::Capture capture(
        [&lines](log::Level, std::string_view line) { lines.emplace_back(line); });
    paths.WalkUserFolder();
    return lines;
  });
}

// A folder that may not be listed, or whose files may not be looked at, hides the files in it; the
// made ones play in their place, and the user is told why theirs do not.
TEST(UserFolder, SaysOfAFolderThatItMayNotReadThatItCannotBeReadAndWhy) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can become another user";
  const struct {
    std::string folder;  // in the user's folder; empty for that folder itself
    std::filesystem::perms mode;
    bool read;  // by others than its owner
  } cases[] = {
      {"", std::filesystem::perms{0700}, false},
      {"", std::filesystem::perms{0600}, false},
      {"", std::filesystem::perms{0300}, false},
      {"", std::filesystem::perms{0744}, false},
      {"clips", std::filesystem::perms{0700}, false},
      {"clips", std::filesystem::perms{0744}, false},
      {"models", std::filesystem::perms{0600}, false},
      {"models", std::filesystem::perms{0300}, false},
      // Its files may be looked at, but it may not be listed.
      {"clips", std::filesystem::perms{0711}, false},
      {"models", std::filesystem::perms{0711}, false},
      {"", std::filesystem::perms{0711}, false},
      {"", std::filesystem::perms{0755}, true},
      {"clips", std::filesystem::perms{0755}, true},
  };
  for (const auto& [folder, mode, read] : cases) {
    SCOPED_TRACE(fmt::format("{}/ at {:o}", folder, static_cast<int>(mode)));
    const TempFolder temp;
    std::filesystem::permissions(temp.path(), std::filesystem::perms{0755});
    const AssetPaths paths{.made = temp / "made", .user = temp / "user"};
    for (const std::string_view file : {"clips/AudioIdling.wav", "models/ZX10.glb"}) {
      temp.Write(fmt::format("made/{}", file), "");
      temp.Write(fmt::format("user/{}", file), "");
    }
    const std::filesystem::path unread = folder.empty() ? paths.user : paths.user / folder;
    std::filesystem::permissions(unread, mode);
    const std::string warning =
        unread.string() +
        ": it cannot be read: permission is denied; so none of its files are read";
    EXPECT_EQ(WarningsAsNobody(paths), read ? std::vector<std::string>{} : std::vector{warning});
    // Nor does the app read a clip or a model that the walk cannot list.
    const auto found = AsNobody([&paths] {
      std::vector<std::string> files;
      for (const auto& file : paths.UserClips("AudioIdling")) files.push_back(file.string());
      for (const auto& file : paths.UserModels("ZX10")) files.push_back(file.string());
      return files;
    });
    std::vector<std::string> expected;
    if (read || folder == "models")
      expected.push_back((paths.user / "clips/AudioIdling.wav").string());
    if (read || folder == "clips") expected.push_back((paths.user / "models/ZX10.glb").string());
    EXPECT_EQ(found, expected);
  }

  // A link into such a folder is not broken: what it leads to is there, but out of reach.
  const TempFolder temp;
  std::filesystem::permissions(temp.path(), std::filesystem::perms{0755});
  const AssetPaths paths{.made = temp / "made", .user = temp / "user"};
  temp.Write("made/clips/AudioIdling.wav", "");
  temp.Write("locked/AudioIdling.wav", "");
  std::filesystem::permissions(temp / "locked", std::filesystem::perms{0700});
  std::filesystem::create_directories(paths.user / "clips");
  std::filesystem::create_symlink(temp / "locked/AudioIdling.wav",
                                  paths.user / "clips/AudioIdling.wav");
  EXPECT_THAT(
      WarningsAsNobody(paths),
      testing::ElementsAre((paths.user / "clips/AudioIdling.wav").string() + ": it is a link to " +
                           (temp / "locked/AudioIdling.wav").string() +
                           ", which cannot be read: permission is denied; so it is not "
                           "read"));
}

TEST(UserFolder, IsLeftAloneWhenThereIsNone) {
  const LogLines log;
  AssetPaths{.user = "/nowhere/at/all"}.WalkUserFolder();
  AssetPaths{}.WalkUserFolder();
  EXPECT_THAT(log.warnings, testing::IsEmpty());

  // Nor is a folder of clips where the app happens to run.
  const TempFolder here;
  here.Write("clips/AudioIdling.wav", "");
  const std::filesystem::path was = std::filesystem::current_path();
  std::filesystem::current_path(here.path());
  const auto clips = AssetPaths{}.UserClips("AudioIdling");
  std::filesystem::current_path(was);
  EXPECT_THAT(clips, testing::IsEmpty());
}

}  // namespace
}  // namespace motorhum
