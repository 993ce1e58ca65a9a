// Where clips and models come from: the user's own folder first, file by file, then the made ones.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace motorhum {

struct AssetPaths {
  // The folder that the build filled: ../share/motorhum, seen from the running program.
  static std::filesystem::path MadeFolder();

  // Whether a name is that of a player which nothing plays, and which so has no clip.
  using Unplayed = std::function<bool(std::string_view name)>;

  // What a file of the user's folder takes the place of.
  enum class Kind { kClip, kModel };
  using Replaced = std::function<void(Kind kind, const std::string& name)>;
  // Whether the reader, having read the name of a clip, found this file of it unreadable.
  using Refused = std::function<bool(const std::filesystem::path& file)>;

  // Goes through the user's folder in the order of the files' paths. Warns of each file that takes
  // the place of no made one, and so is never read: a misspelt name, a wrong kind of file, a
  // folder, a broken link, or one that is somewhere else; and of a folder that cannot be read.
  // Hands each other name to `replaced`, once, at the first of its files, and gives each line that
  // the reader logs of a file at that file, so that a reader's warnings keep that order too. A clip
  // that another file of its name comes before is warned of, unless `refused` knows that one to be
  // unreadable.
  void WalkUserFolder(const Unplayed& unplayed = {}, const Replaced& replaced = {},
                      const Refused& refused = {}) const;

  // Why the app would not read `entry`, were it in the user's clips/ or models/, when it is
  // neither a file nor a folder: a broken link, a link that loops, or such as a fifo.
  static std::optional<std::string> NoFile(const std::filesystem::path& entry);

  // Why `folder` cannot be the user's folder, if it cannot: it is missing, it is no folder, or it
  // is a link that leads to none.
  static std::optional<std::string> NoFolder(const std::filesystem::path& folder);

  // Whether the app would read `file`, were it in the user's models/, as one of its models; warns
  // as the walk does when it would not.
  bool ReadsAsModel(const std::filesystem::path& file) const;

  // The user's files of the clip `name`, in the order in which they are tried: its .wav, .flac and
  // .ogg, whatever the case of the ending, and those of one kind in the order of their paths.
  std::vector<std::filesystem::path> UserClips(const std::string& name) const;
  // The user's files of the model `name`, its .glb in any case, in the order of their paths.
  std::vector<std::filesystem::path> UserModels(const std::string& name) const;

  std::filesystem::path made = MadeFolder();
  std::filesystem::path user;  // --assets; empty when there is none

 private:
  std::vector<std::filesystem::path> UserFiles(std::string_view folder, const std::string& name,
                                               std::span<const std::string_view> endings) const;
};

}  // namespace motorhum
