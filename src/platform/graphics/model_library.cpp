#include "platform/graphics/model_library.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/plain_numbers.h"

namespace motorhum {
namespace {

// Enough for the places and two vehicles to outlive a scene change; each takes megabytes.
constexpr std::size_t kModelsKept = 5;

float LargestExtent(const Model& model) {
  const Vec3 size = model.bounds.size();
  return std::max({size.x, size.y, size.z});
}

}  // namespace

std::shared_ptr<const Model> ModelLibrary::Load(std::string_view name) {
  std::weak_ptr<const Model>& slot = loaded_[std::string(name)];
  std::shared_ptr<const Model> model = slot.lock();
  if (!model) slot = model = std::make_shared<const Model>(Read(name));
  KeepForAWhile(model);
  return model;
}

std::shared_ptr<const Model> ModelLibrary::LoadFile(std::string_view name,
                                                    const std::filesystem::path& file) {
  return std::make_shared<const Model>(Read(name, {file}));
}

Model ModelLibrary::Read(std::string_view name) {
  std::vector<std::filesystem::path> files = paths_.UserModels(std::string(name));
  files.push_back(paths_.made / fmt::format("models/{}.glb", name));
  return Read(name, files);
}

Model ModelLibrary::Read(std::string_view name, const std::vector<std::filesystem::path>& files) {
  const std::filesystem::path made = paths_.made / fmt::format("models/{}.glb", name);

  // Each file that fails is warned of once it is known what is drawn in its place.
  std::vector<std::pair<std::filesystem::path, std::string>> failures;
  std::optional<Model> model;
  for (const std::filesystem::path& file : files) {
    if (unusable_.contains(file)) continue;
    try {
      model = ReadModel(file);
    } catch (const ModelError& error) {
      failures.emplace_back(file, error.what());
      unusable_.insert(file);
      continue;
    }
    if (inspected_.insert(file).second) {
      for (const std::string& warning : model->warnings) {
        log::Warning("{}: {}", file.string(), warning);
      }
      if (inspection_) {
        if (const std::string lacking = inspection_(name, *model); !lacking.empty()) {
          log::Warning("{}: {}", file.string(), lacking);
        }
      }
      if (file != made) CompareSize(file, *model, made);
    }
    break;
  }
  for (const auto& [file, reason] : failures) {
    log::Warning("{}: {}; {}", file.string(), reason,
                 model ? "using the made model" : "it will not be drawn");
  }
  return model ? *std::move(model) : Model{};
}

// A model in the wrong unit draws without a fault: one in centimetres puts the camera inside it,
// which shows a dark screen.
void ModelLibrary::CompareSize(const std::filesystem::path& file, const Model& model,
                               const std::filesystem::path& made) {
  Model reference;
  try {
    reference = ReadModel(made);
  } catch (const ModelError&) {
    return;  // warned of when it is read in its own right
  }
  const float size = LargestExtent(model);
  const float expected = LargestExtent(reference);
  if (size <= expected * kSizeFactor && size * kSizeFactor >= expected) return;
  log::Warning(
      "{}: it is {} m across at its largest, and the made model {} m; a model is measured in "
      "metres, so it will be drawn far too {}; using it all the same",
      file.string(), Rounded(size), Rounded(expected), size > expected ? "large" : "small");
}

void ModelLibrary::KeepForAWhile(const std::shared_ptr<const Model>& model) {
  std::erase(recent_, model);
  recent_.push_front(model);
  if (recent_.size() > kModelsKept) recent_.pop_back();
}

}  // namespace motorhum
