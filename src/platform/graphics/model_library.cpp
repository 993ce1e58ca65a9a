#include "platform/graphics/model_library.h"

#include <vector>

#include "platform/base/log.h"

namespace motorhum {
namespace {

// Enough for the places and two vehicles to outlive a scene change; each takes megabytes.
constexpr std::size_t kModelsKept = 5;

}  // namespace

std::shared_ptr<const Model> ModelLibrary::Load(std::string_view name) {
  std::weak_ptr<const Model>& slot = loaded_[std::string(name)];
  std::shared_ptr<const Model> model = slot.lock();
  if (!model) slot = model = std::make_shared<const Model>(Read(name));
  KeepForAWhile(model);
  return model;
}

Model ModelLibrary::Read(std::string_view name) {
  const std::filesystem::path relative = fmt::format("models/{}.glb", name);
  std::vector<std::filesystem::path> files;
  std::error_code ignored;
  if (!paths_.user.empty() && std::filesystem::exists(paths_.user / relative, ignored)) {
    files.push_back(paths_.user / relative);
  }
  files.push_back(paths_.made / relative);

  for (const std::filesystem::path& file : files) {
    if (unusable_.contains(file)) continue;
    try {
      Model model = ReadModel(file);
      if (inspection_ && inspected_.insert(file).second) {
        if (const std::string lacking = inspection_(name, model); !lacking.empty()) {
          log::Warning("{}: {}", file.string(), lacking);
        }
      }
      return model;
    } catch (const ModelError& error) {
      log::Warning("{}: {}", file.string(), error.what());
      unusable_.insert(file);
    }
  }
  return {};
}

void ModelLibrary::KeepForAWhile(const std::shared_ptr<const Model>& model) {
  std::erase(recent_, model);
  recent_.push_front(model);
  if (recent_.size() > kModelsKept) recent_.pop_back();
}

}  // namespace motorhum
