#include "platform/base/asset_paths.h"

namespace motorhum {

std::filesystem::path AssetPaths::MadeFolder() {
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  return program.parent_path().parent_path() / "share" / "motorhum";
}

}  // namespace motorhum
