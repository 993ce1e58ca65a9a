#include "scenes/scene_table.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace motorhum {
namespace {

using Builder = std::function<void(SceneContext&)>;

struct SceneRow {
  std::string name;
  Builder build;
  std::vector<Builder> preloads = {};  // one a frame, when it is loaded in the background
};

std::vector<SceneRow> SceneTable() {
  std::vector<SceneRow> rows = {};
  return rows;
}

}  // namespace

void RegisterScenes(SceneContext& context) {
  SceneManager& scenes = context.world.scenes();
  const auto bind = [&context](const Builder& builder) {
    return [&context, builder] { builder(context); };
  };
  for (const SceneRow& row : SceneTable()) {
    SceneDefinition scene{.name = row.name, .build = bind(row.build)};
    for (const Builder& preload : row.preloads) scene.preloads.emplace_back(bind(preload));
    scenes.Register(std::move(scene));
  }
  scenes.SetBuildList({"MainMenu 1"});
}

}  // namespace motorhum
