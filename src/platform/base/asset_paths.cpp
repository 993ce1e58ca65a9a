#include "platform/base/asset_paths.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/base/log.h"

namespace motorhum {
namespace {

namespace fs = std::filesystem;

// In the order in which they are tried.
constexpr std::array<std::string_view, 3> kClipExtensions = {".wav", ".flac", ".ogg"};
constexpr std::string_view kClipNames = "motorhum-assets list names the clips";
constexpr std::string_view kModelNames = "docs/models.md names the models";

// Sorted, so that the warnings come in the same order on every run.
std::vector<fs::path> Entries(const fs::path& folder) {
  std::error_code error;
  std::vector<fs::path> entries;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    entries.push_back(it->path());
  }
  std::ranges::sort(entries);
  return entries;
}

bool IsFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

// A link to nothing is no folder, whatever the checks below would take it for.
bool WarnedOfBrokenLink(const fs::path& entry) {
  std::error_code error;
  if (!fs::is_symlink(entry, error) || fs::exists(entry, error)) return false;
  log::Warning("{}: it is a broken link, to {}, which is not there; so it is not read",
               entry.string(), fs::read_symlink(entry, error).string());
  return true;
}

void WarnOfUnreadClip(const fs::path& file, const fs::path& made,
                      const AssetPaths::Unplayed& unplayed) {
  const std::string name = file.stem().string();
  const std::string extension = file.extension().string();
  const auto tried = std::ranges::find(kClipExtensions, extension);
  if (WarnedOfBrokenLink(file)) return;
  if (!IsFile(file)) {
    log::Warning("{}: only the files in clips/ are read, not folders; {}", file.string(),
                 kClipNames);
  } else if (tried == kClipExtensions.end()) {
    log::Warning("{}: a clip is read only from a .wav, .flac or .ogg file; {}", file.string(),
                 kClipNames);
  } else if (unplayed && unplayed(name)) {
    log::Warning(
        "{}: nothing plays {}, so it is not read; those that play have a clip in "
        "motorhum-assets list",
        file.string(), name);
  } else if (!IsFile(made / "clips" / (name + ".wav"))) {
    log::Warning("{}: no clip is called {}, so it is not read; {}", file.string(), name,
                 kClipNames);
  } else if (const auto first =
                 std::find_if(kClipExtensions.begin(), tried,
                              [&](std::string_view other) {
                                return IsFile(file.parent_path() / (name + std::string(other)));
                              });
             first != tried) {
    log::Warning("{}: {}{} comes first, so it is read only if that one is damaged", file.string(),
                 name, *first);
  }
}

void WarnOfUnreadModel(const fs::path& file, const fs::path& made) {
  const std::string name = file.stem().string();
  if (WarnedOfBrokenLink(file)) return;
  if (!IsFile(file)) {
    log::Warning("{}: only the files in models/ are read, not folders; {}", file.string(),
                 kModelNames);
  } else if (file.extension() != ".glb") {
    log::Warning("{}: a model is read only from a .glb file; {}", file.string(), kModelNames);
  } else if (!IsFile(made / "models" / file.filename())) {
    log::Warning("{}: no vehicle or place is called {}, so it is not read; {}", file.string(), name,
                 kModelNames);
  }
}

}  // namespace

fs::path AssetPaths::MadeFolder() {
  const fs::path program = fs::read_symlink("/proc/self/exe");
  return program.parent_path().parent_path() / "share" / "motorhum";
}

void AssetPaths::WarnOfUnreadFiles(const Unplayed& unplayed) const {
  if (user.empty()) return;
  std::error_code ignored;
  for (const fs::path& entry : Entries(user)) {
    const bool folder = fs::is_directory(entry, ignored);
    if (WarnedOfBrokenLink(entry)) continue;
    if (folder && entry.filename() == "clips") {
      for (const fs::path& file : Entries(entry)) WarnOfUnreadClip(file, made, unplayed);
    } else if (folder && entry.filename() == "models") {
      for (const fs::path& file : Entries(entry)) WarnOfUnreadModel(file, made);
    } else {
      log::Warning("{}: only clips/ and models/ are read; {}, and {}", entry.string(), kClipNames,
                   kModelNames);
    }
  }
}

}  // namespace motorhum
