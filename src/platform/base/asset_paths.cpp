#include "platform/base/asset_paths.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/base/log.h"

namespace motorhum {
namespace {

namespace fs = std::filesystem;

// In the order in which they are tried.
constexpr std::array<std::string_view, 3> kClipExtensions = {".wav", ".flac", ".ogg"};
constexpr std::string_view kClipNames = "motorhum-assets list names the clips";
constexpr std::string_view kModelNames = "docs/models.md names the models";

// In the order of their paths, not in the file system's, so that the warnings come in the same
// order on every run and on every machine.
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

// Of an entry of clips/ or models/ that is no file, such as a folder named like one.
bool WarnedOfNoFile(const fs::path& entry, std::string_view folder, std::string_view names) {
  if (WarnedOfBrokenLink(entry)) return true;
  if (IsFile(entry)) return false;
  std::error_code ignored;
  if (fs::is_directory(entry, ignored)) {
    log::Warning("{}: only the files in {}/ are read, not folders; {}", entry.string(), folder,
                 names);
  } else {
    log::Warning("{}: it is neither a file nor a folder, so it is not read; {}", entry.string(),
                 names);
  }
  return true;
}

// Whether the file takes the place of no made clip, and so is never read. One that may be read
// only after another of its name is warned of too, and its name is read all the same.
bool WarnedOfUnreadClip(const fs::path& file, const fs::path& made,
                        const AssetPaths::Unplayed& unplayed) {
  const std::string name = file.stem().string();
  const std::string extension = file.extension().string();
  const auto tried = std::ranges::find(kClipExtensions, extension);
  if (WarnedOfNoFile(file, "clips", kClipNames)) return true;
  if (tried == kClipExtensions.end()) {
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
  } else {
    if (const auto first =
            std::find_if(kClipExtensions.begin(), tried,
                         [&](std::string_view other) {
                           return IsFile(file.parent_path() / (name + std::string(other)));
                         });
        first != tried) {
      log::Warning("{}: {}{} comes first, so it is read only if that one is damaged", file.string(),
                   name, *first);
    }
    return false;
  }
  return true;
}

// Whether the file takes the place of no made model, and so is never read.
bool WarnedOfUnreadModel(const fs::path& file, const fs::path& made) {
  const std::string name = file.stem().string();
  if (WarnedOfNoFile(file, "models", kModelNames)) return true;
  if (file.extension() != ".glb") {
    log::Warning("{}: a model is read only from a .glb file; {}", file.string(), kModelNames);
  } else if (!IsFile(made / "models" / file.filename())) {
    log::Warning("{}: no vehicle or place is called {}, so it is not read; {}", file.string(), name,
                 kModelNames);
  } else {
    return false;
  }
  return true;
}

}  // namespace

fs::path AssetPaths::MadeFolder() {
  const fs::path program = fs::read_symlink("/proc/self/exe");
  return program.parent_path().parent_path() / "share" / "motorhum";
}

void AssetPaths::WalkUserFolder(const Unplayed& unplayed, const Replaced& replaced) const {
  if (user.empty()) return;
  std::set<std::pair<Kind, std::string>> handed;
  const auto hand = [&](Kind kind, const fs::path& file) {
    if (replaced && handed.emplace(kind, file.stem().string()).second) {
      replaced(kind, file.stem().string());
    }
  };
  std::error_code ignored;
  for (const fs::path& entry : Entries(user)) {
    const bool folder = fs::is_directory(entry, ignored);
    if (WarnedOfBrokenLink(entry)) continue;
    if (folder && entry.filename() == "clips") {
      for (const fs::path& file : Entries(entry)) {
        if (!WarnedOfUnreadClip(file, made, unplayed)) hand(Kind::kClip, file);
      }
    } else if (folder && entry.filename() == "models") {
      for (const fs::path& file : Entries(entry)) {
        if (!WarnedOfUnreadModel(file, made)) hand(Kind::kModel, file);
      }
    } else {
      log::Warning("{}: only clips/ and models/ are read; {}, and {}", entry.string(), kClipNames,
                   kModelNames);
    }
  }
}

bool AssetPaths::ReadsAsModel(const fs::path& file) const {
  return !WarnedOfUnreadModel(file, made);
}

std::optional<fs::path> AssetPaths::UserFile(const fs::path& relative) const {
  if (user.empty() || !IsFile(user / relative)) return std::nullopt;
  return user / relative;
}

}  // namespace motorhum
