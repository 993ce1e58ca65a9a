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
#include <vector>

#include "platform/base/asset_paths.h"
#include "platform/graphics/model.h"

namespace motorhum {

class ModelLibrary {
 public:
  // What a model of that name lacks, in words; empty when it lacks nothing.
  using Inspection = std::function<std::string(std::string_view name, const Model& model)>;

  // A user's model this many times larger or smaller than the made one is warned of.
  static constexpr float kSizeFactor = 4;

  explicit ModelLibrary(AssetPaths paths) : paths_(std::move(paths)) {}

  // Each file that is read is inspected once, and what it lacks is warned of, as is what it holds
  // that is not drawn as meant. It is used all the same: a model that lacks a part still draws.
  void InspectWith(Inspection inspection) { inspection_ = std::move(inspection); }

  // The model in models/<name>.glb. A file that cannot be used is warned of once and passed over;
  // with no file left the model is empty, never null. A user's model whose size is far from the
  // made one's is warned of once, and used.
  std::shared_ptr<const Model> Load(std::string_view name);

  // The model in `file`, read, inspected and measured against the made one as the user's model of
  // that name is, with the same warnings. Should it fail, nothing takes its place: it is empty.
  std::shared_ptr<const Model> LoadFile(std::string_view name, const std::filesystem::path& file);

 private:
  Model Read(std::string_view name);
  // From the first of the files that can be used.
  Model Read(std::string_view name, const std::vector<std::filesystem::path>& files);
  void CompareSize(const std::filesystem::path& file, const Model& model,
                   const std::filesystem::path& made);
  void KeepForAWhile(const std::shared_ptr<const Model>& model);

  AssetPaths paths_;
  std::map<std::string, std::weak_ptr<const Model>, std::less<>> loaded_;
  std::deque<std::shared_ptr<const Model>> recent_;
  std::set<std::filesystem::path> unusable_;
  Inspection inspection_;
  std::set<std::filesystem::path> inspected_;
};

}  // namespace motorhum
