// Where clips and models come from: the user's own folder first, file by file, then the made ones.
#pragma once

#include <filesystem>

namespace motorhum {

struct AssetPaths {
  // The folder that the build filled: ../share/motorhum, seen from the running program.
  static std::filesystem::path MadeFolder();

  std::filesystem::path made = MadeFolder();
  std::filesystem::path user;  // --assets; empty when there is none
};

}  // namespace motorhum
