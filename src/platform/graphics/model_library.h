// Finds models by name, the user's own before the made ones, and shares those that are in use.
#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/base/asset_paths.h"
#include "platform/graphics/model.h"

namespace motorhum {

class ModelLibrary {
 public:
  explicit ModelLibrary(AssetPaths paths) : paths_(std::move(paths)) {}

  // The model in models/<name>.glb. A file that cannot be used is warned of once and passed over;
  // with no file left the model is empty, never null.
  std::shared_ptr<const Model> Load(std::string_view name);

 private:
  Model Read(std::string_view name);
  void KeepForAWhile(const std::shared_ptr<const Model>& model);

  AssetPaths paths_;
  std::map<std::string, std::weak_ptr<const Model>, std::less<>> loaded_;
  std::deque<std::shared_ptr<const Model>> recent_;
  std::set<std::filesystem::path> unusable_;
};

}  // namespace motorhum
