// Where clips and models come from: the user's own folder first, file by file, then the made ones.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace motorhum {

struct AssetPaths {
  // The folder that the build filled: ../share/motorhum, seen from the running program.
  static std::filesystem::path MadeFolder();

  // Whether a name is that of a player which nothing plays, and which so has no clip.
  using Unplayed = std::function<bool(std::string_view name)>;

  // Warns of each file in the user's folder that takes the place of no made one, and so is never
  // read: a misspelt name, a wrong kind of file, a broken link, or one that is somewhere else.
  void WarnOfUnreadFiles(const Unplayed& unplayed = {}) const;

  std::filesystem::path made = MadeFolder();
  std::filesystem::path user;  // --assets; empty when there is none
};

}  // namespace motorhum
