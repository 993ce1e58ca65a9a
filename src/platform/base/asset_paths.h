// Where clips and models come from: the user's own folder first, file by file, then the made ones.
#pragma once

#include <filesystem>

namespace motorhum {

struct AssetPaths {
  // The folder that the build filled: ../share/motorhum, seen from the running program.
  static std::filesystem::path MadeFolder();

  // Warns of each file in the user's folder that takes the place of no made one, and so is never
  // read: a misspelt name, a wrong kind of file, or one that is somewhere else.
  void WarnOfUnreadFiles() const;

  std::filesystem::path made = MadeFolder();
  std::filesystem::path user;  // --assets; empty when there is none
};

}  // namespace motorhum
