#include "platform/base/asset_paths.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/base/file_errors.h"
#include "platform/base/log.h"

namespace motorhum {
namespace {

namespace fs = std::filesystem;

// In the order in which they are tried, whatever their case: recorders often write the ending in
// capitals, and so does a folder that comes from a system whose names ignore case.
constexpr std::array<std::string_view, 3> kClipExtensions = {".wav", ".flac", ".ogg"};
constexpr std::array<std::string_view, 1> kModelExtensions = {".glb"};
constexpr std::string_view kClipNames = "motorhum-assets list names the clips";
constexpr std::string_view kModelNames = "docs/models.md names the models";
// Of such as a fifo: whatever its name, it is not what is wrong.
constexpr std::string_view kNeither =
    "it is neither a file nor a folder, so it is not read; only files are read";

// The entries of `folder` in the file system's order, as far as it can be listed.
std::vector<fs::path> Listing(const fs::path& folder, std::error_code& error) {
  std::vector<fs::path> entries;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    entries.push_back(it->path());
  }
  return entries;
}

// In the order of their paths, not in the file system's, so that the warnings come in the same
// order on every run and on every machine. None, with a warning, of a folder that cannot be read:
// one that may not be listed, or whose files may not be looked at. A folder that is not there at
// all is left alone.
std::optional<std::vector<fs::path>> Entries(const fs::path& folder) {
  std::error_code error;
  std::vector<fs::path> entries = Listing(folder, error);
  for (const fs::path& entry : entries) {
    if (error) break;
    static_cast<void>(fs::symlink_status(entry, error));
  }
  if (error == std::errc::no_such_file_or_directory) return std::nullopt;
  if (error) {
    log::Warning("{}: it cannot be read: {}; so none of its files are read", folder.string(),
                 FileErrorInWords(error.value()));
    return std::nullopt;
  }
  std::ranges::sort(entries);
  return entries;
}

bool IsFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::string Lowercase(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char letter) {
    return static_cast<char>(std::tolower(letter));
  });
  return text;
}

// Where a file's ending comes among `endings`, in the order in which they are tried, whatever its
// case; none for another ending.
std::optional<std::size_t> KindOf(const fs::path& file, std::span<const std::string_view> endings) {
  const auto kind = std::ranges::find(endings, Lowercase(file.extension().string()));
  if (kind == endings.end()) return std::nullopt;
  return kind - endings.begin();
}

// The files of `name` among `entries`, in the order in which they are tried: by their ending among
// `endings`, and those of one ending in the order of their paths.
std::vector<fs::path> FilesOf(const std::string& name, std::span<const fs::path> entries,
                              std::span<const std::string_view> endings) {
  std::vector<std::pair<std::size_t, fs::path>> found;
  for (const fs::path& entry : entries) {
    const auto kind = KindOf(entry, endings);
    if (kind && entry.stem() == name && IsFile(entry)) found.emplace_back(*kind, entry);
  }
  std::ranges::sort(found);
  std::vector<fs::path> files;
  files.reserve(found.size());
  for (auto& [kind, file] : found) files.push_back(std::move(file));
  return files;
}

// The name of a made clip that differs from `name` in the case of its letters alone, if one does.
std::optional<std::string> MadeClipInOtherCase(const fs::path& made, const std::string& name) {
  std::error_code ignored;
  const std::string wanted = Lowercase(name);
  for (const fs::path& clip : Listing(made / "clips", ignored)) {
    if (Lowercase(clip.stem().string()) == wanted) return clip.stem().string();
  }
  return std::nullopt;
}

// Why an entry that is a link leads to no file or folder, if it does not.
std::optional<std::string> BrokenLink(const fs::path& entry) {
  std::error_code error;
  if (!fs::is_symlink(entry, error)) return std::nullopt;
  const std::string target = fs::read_symlink(entry, error).string();
  static_cast<void>(fs::status(entry, error));
  if (error == std::errc::too_many_symbolic_link_levels) {
    return fmt::format(
        "it is a link that loops, to {}, and never reaches a file; so it is not read", target);
  }
  if (error == std::errc::no_such_file_or_directory) {
    return fmt::format("it is a broken link, to {}, which is not there; so it is not read", target);
  }
  if (error) {
    return fmt::format("it is a link to {}, which cannot be read: {}; so it is not read", target,
                       FileErrorInWords(error.value()));
  }
  return std::nullopt;
}

// A link to nothing is no folder, whatever the checks below would take it for.
bool WarnedOfBrokenLink(const fs::path& entry) {
  const auto broken = BrokenLink(entry);
  if (broken) log::Warning("{}: {}", entry.string(), *broken);
  return broken.has_value();
}

// Of an entry of clips/ or models/ that is no file, such as a folder named like one.
bool WarnedOfNoFile(const fs::path& entry, std::string_view folder, std::string_view names) {
  if (const auto why = AssetPaths::NoFile(entry)) {
    log::Warning("{}: {}", entry.string(), *why);
  } else if (IsFile(entry)) {
    return false;
  } else {
    log::Warning("{}: only the files in {}/ are read, not folders; {}", entry.string(), folder,
                 names);
  }
  return true;
}

// Whether the file takes the place of no made clip, and so is never read.
bool WarnedOfUnreadClip(const fs::path& file, const fs::path& made,
                        const AssetPaths::Unplayed& unplayed) {
  const std::string name = file.stem().string();
  if (WarnedOfNoFile(file, "clips", kClipNames)) return true;
  if (!KindOf(file, kClipExtensions)) {
    log::Warning("{}: a clip is read only from a .wav, .flac or .ogg file; {}", file.string(),
                 kClipNames);
  } else if (unplayed && unplayed(name)) {
    log::Warning(
        "{}: nothing plays {}, so it is not read; those that play have a clip in "
        "motorhum-assets list",
        file.string(), name);
  } else if (IsFile(made / "clips" / (name + ".wav"))) {
    return false;
  } else if (const auto player = MadeClipInOtherCase(made, name)) {
    log::Warning(
        "{}: no clip is called {}, so it is not read; one is called {}, and a name must "
        "match it in case",
        file.string(), name, *player);
  } else {
    log::Warning("{}: no clip is called {}, so it is not read; {}", file.string(), name,
                 kClipNames);
  }
  return true;
}

// Of a clip or a model that is tried after another file of its name which was read, or is not
// known to be unreadable: it is read only if that one cannot be. `files` are those of its name, in
// the order in which they are tried.
void WarnIfReadAfterAnother(const fs::path& file, std::span<const fs::path> files,
                            const AssetPaths::Refused& refused) {
  for (auto before = files.begin(); before != files.end() && *before != file; ++before) {
    if (refused && refused(*before)) continue;
    log::Warning("{}: {} comes first, so it is read only if that one is damaged", file.string(),
                 before->filename().string());
    return;
  }
}

// Whether the file takes the place of no made model, and so is never read.
bool WarnedOfUnreadModel(const fs::path& file, const fs::path& made) {
  const std::string name = file.stem().string();
  if (WarnedOfNoFile(file, "models", kModelNames)) return true;
  if (!KindOf(file, kModelExtensions)) {
    log::Warning("{}: a model is read only from a .glb file; {}", file.string(), kModelNames);
  } else if (!IsFile(made / "models" / (name + ".glb"))) {
    log::Warning("{}: no vehicle or place is called {}, so it is not read; {}", file.string(), name,
                 kModelNames);
  } else {
    return false;
  }
  return true;
}

// The lines that a reader logs of the files of a folder, held back until the walk reaches each.
class HeldLines {
 public:
  // Runs `read`, and holds each line that it logs of a file of `entries`. Logs the others now.
  void Hold(std::span<const fs::path> entries, const std::function<void()>& read) {
    std::vector<std::pair<log::Level, std::string>> lines;
    {
      const log::Capture capture(
          [&lines](log::Level level, std::string_view line) { lines.emplace_back(level, line); });
      read();
    }
    for (auto& held : lines) {
      const std::string& line = held.second;
      const auto of = std::ranges::find_if(entries, [&line](const fs::path& entry) {
        return line.starts_with(entry.string() + ": ");
      });
      if (of == entries.end()) {
        log::Write(held.first, line);
      } else {
        held_[*of].push_back(std::move(held));
      }
    }
  }

  // Logs the lines held of `entry`.
  void Release(const fs::path& entry) {
    const auto found = held_.find(entry);
    if (found == held_.end()) return;
    for (const auto& [level, line] : found->second) log::Write(level, line);
    held_.erase(found);
  }

 private:
  std::map<fs::path, std::vector<std::pair<log::Level, std::string>>> held_;
};

}  // namespace

fs::path AssetPaths::MadeFolder() {
  const fs::path program = fs::read_symlink("/proc/self/exe");
  return program.parent_path().parent_path() / "share" / "motorhum";
}

void AssetPaths::WalkUserFolder(const Unplayed& unplayed, const Replaced& replaced,
                                const Refused& refused) const {
  if (user.empty()) return;
  std::set<std::pair<Kind, std::string>> handed;
  HeldLines held;
  // What is read of a name is warned of at each of its files, in the order of the paths.
  // `onwards` are the file's and those after it in its folder.
  const auto hand = [&](Kind kind, std::span<const fs::path> onwards) {
    const std::string name = onwards.front().stem().string();
    if (replaced && handed.emplace(kind, name).second) {
      held.Hold(onwards, [&] { replaced(kind, name); });
    }
    held.Release(onwards.front());
  };
  const auto walk = [&](const fs::path& folder, Kind kind) {
    const auto entries = Entries(folder);
    if (!entries) return;
    for (auto file = entries->begin(); file != entries->end(); ++file) {
      if (kind == Kind::kClip) {
        if (WarnedOfUnreadClip(*file, made, unplayed)) continue;
        hand(kind, {file, entries->end()});
        WarnIfReadAfterAnother(*file, FilesOf(file->stem().string(), *entries, kClipExtensions),
                               refused);
      } else if (!WarnedOfUnreadModel(*file, made)) {
        hand(kind, {file, entries->end()});
        WarnIfReadAfterAnother(*file, FilesOf(file->stem().string(), *entries, kModelExtensions),
                               {});
      }
    }
  };
  const auto entries = Entries(user);
  if (!entries) return;
  std::error_code ignored;
  for (const fs::path& entry : *entries) {
    const bool folder = fs::is_directory(entry, ignored);
    if (WarnedOfBrokenLink(entry)) continue;
    if (folder && entry.filename() == "clips") {
      walk(entry, Kind::kClip);
    } else if (folder && entry.filename() == "models") {
      walk(entry, Kind::kModel);
    } else {
      log::Warning("{}: only clips/ and models/ are read; {}, and {}", entry.string(), kClipNames,
                   kModelNames);
    }
  }
}

std::optional<std::string> AssetPaths::NoFile(const fs::path& entry) {
  if (auto broken = BrokenLink(entry)) return broken;
  std::error_code ignored;
  if (IsFile(entry) || fs::is_directory(entry, ignored)) return std::nullopt;
  return std::string(kNeither);
}

std::optional<std::string> AssetPaths::NoFolder(const fs::path& folder) {
  std::error_code error;
  const fs::file_status own = fs::symlink_status(folder, error);
  if (error && error != std::errc::no_such_file_or_directory) {
    return "it cannot be read: " + FileErrorInWords(error.value());
  }
  if (!fs::exists(own)) return "there is no such folder";
  if (auto broken = BrokenLink(folder)) return broken;
  if (fs::is_directory(folder, error)) return std::nullopt;
  return IsFile(folder) ? "it is a file, not a folder" : "it is not a folder";
}

bool AssetPaths::ReadsAsModel(const fs::path& file) const {
  return !WarnedOfUnreadModel(file, made);
}

// The files of `name` in the user's `folder`, found by listing it, as the walk does: none where the
// user's folder or that one may not be listed, of which the walk warns that none of its files are
// read, though a file in it might be opened by its name.
std::vector<fs::path> AssetPaths::UserFiles(std::string_view folder, const std::string& name,
                                            std::span<const std::string_view> endings) const {
  if (user.empty()) return {};
  std::error_code error;
  static_cast<void>(Listing(user, error));
  if (error) return {};
  const std::vector<fs::path> entries = Listing(user / folder, error);
  if (error) return {};
  return FilesOf(name, entries, endings);
}

std::vector<fs::path> AssetPaths::UserClips(const std::string& name) const {
  return UserFiles("clips", name, kClipExtensions);
}

std::vector<fs::path> AssetPaths::UserModels(const std::string& name) const {
  return UserFiles("models", name, kModelExtensions);
}

}  // namespace motorhum
