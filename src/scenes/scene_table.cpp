#include "scenes/scene_table.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "scenes/menu/menu_scenes.h"
#include "scenes/vehicle/options_fan.h"
#include "scenes/vehicle/vehicle_scene.h"
#include "scenes/vehicle/wiring.h"

namespace motorhum {
namespace {

using Builder = std::function<void(SceneContext&)>;

struct SceneRow {
  std::string name;
  Builder build;
  std::vector<Builder> preloads = {};  // one a frame, when it is loaded in the background
};

std::vector<SceneRow> SceneTable() {
  std::vector<SceneRow> rows = {
      {"Loading", BuildLoading},
      {"MainMenu 1", BuildMainMenu, MainMenuPreloads()},
      {"ClassicMenu", BuildClassicMenu},
      {"HowToPlay", BuildHowToPlay},
  };
  for (const Wiring& wiring : AllWirings()) {
    const Vehicle& vehicle = VehicleTagged(wiring.tag);
    rows.push_back({vehicle.SceneName(), [&vehicle, wiring](SceneContext& context) {
                      VehicleScene scene(context, vehicle);
                      BuildFanMenus(scene);
                      wiring.wire(scene);
                    }});
  }
  return rows;
}

// The older screens load scenes by their place in this list.
std::vector<std::string> BuildList(const SceneManager& scenes) {
  const auto older = [&scenes](std::string_view tag) {
    const std::string name = VehicleTagged(tag).SceneName();
    return scenes.Has(name + "Classic") ? name + "Classic" : name;
  };
  return {"MainMenu 1",     older("ZX10"),   older("Ninja250"), older("CB400"),
          older("S1000RR"), older("Alto"),   "HowToPlay",       older("Jawa"),
          older("Mustang"), older("GTRR34"), older("GTRR35"),   older("CorvetteZR1"),
          older("Vespa"),   older("STriple")};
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
  scenes.SetBuildList(BuildList(scenes));
}

}  // namespace motorhum
