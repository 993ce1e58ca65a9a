/*
 * Lists every scene with the function that builds it and registers them with the world's scene
 * manager. SceneTable joins the fixed scenes with those made from the vehicle wirings,
 * RegisterScenes binds each builder to the context, and BuildList gives the order of the scenes
 * that are loaded by position. Nothing is built here: the builders run when the manager calls
 * them.
 */
#include "scenes/scene_table.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "scenes/derived/derived_scenes.h"
#include "scenes/menu/menu_scenes.h"
#include "scenes/vehicle/classic_menus.h"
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

// Both the table and the build list get their classic names here, so the two cannot come to
// differ.
std::string ClassicName(std::string_view tag) { return VehicleTagged(tag).SceneName() + "Classic"; }

std::vector<SceneRow> SceneTable() {
  std::vector<SceneRow> rows = {
      {"Loading", BuildLoading},
      {"MainMenu 1", BuildMainMenu, MainMenuPreloads()},
      {"ClassicMenu", BuildClassicMenu},
      {"HowToPlay", BuildHowToPlay},
      {"MotorhumScene-Drag", BuildDrag},
      {"MotorhumScene-ZX10Split", BuildZx10Split},
      {"MotorhumScene-HuracanPartial", BuildHuracanPartial},
      {"MotorhumScene-ModelMotion", BuildModelMotion},
  };
  // Each wiring yields a scene with the fan menus, and a second one with the classic menus if a
  // cast has the same tag. GTRR35 has a cast and gets both; Supra has none and gets only the
  // first.
  for (const Wiring& wiring : AllWirings()) {
    const Vehicle& vehicle = VehicleTagged(wiring.tag);
    // The builder runs long after this loop, so the wiring is captured by copy. The vehicle is
    // captured by reference and has to stay in place for the whole run.
    rows.push_back({vehicle.SceneName(), [&vehicle, wiring](SceneContext& context) {
                      VehicleScene scene(context, vehicle);
                      BuildFanMenus(scene);
                      wiring.wire(scene);
                    }});
    for (const ClassicCast& cast : ClassicCasts()) {
      if (cast.tag != wiring.tag) continue;
      // The cast may be held by reference because the casts sit in a static table.
      rows.push_back({ClassicName(cast.tag), [&vehicle, &cast, wiring](SceneContext& context) {
                        VehicleScene scene(context, vehicle);
                        BuildClassicMenus(scene, cast);
                        wiring.wire(scene);
                      }});
    }
  }
  return rows;
}

// The older screens load scenes by their place in this list.
std::vector<std::string> BuildList() {
  // Add new entries at the end: one put in the middle would shift every later scene to another
  // number. Each classic name here needs both a wiring and a cast with its tag, or no scene is
  // registered under it.
  return {"MainMenu 1",          ClassicName("ZX10"),    ClassicName("Ninja250"),
          ClassicName("CB400"),  ClassicName("S1000RR"), ClassicName("Alto"),
          "HowToPlay",           ClassicName("Jawa"),    ClassicName("Mustang"),
          ClassicName("GTRR34"), ClassicName("GTRR35"),  ClassicName("CorvetteZR1"),
          ClassicName("Vespa"),  ClassicName("STriple")};
}

}  // namespace

void RegisterScenes(SceneContext& context) {
  SceneManager& scenes = context.world.scenes();
  const auto bind = [&context](const Builder& builder) {
    // Copies the builder, since the table it comes from is a temporary that is gone after the loop
    // below. The context is only referred to, and so must outlive the scene manager's use of it.
    return [&context, builder] { builder(context); };
  };
  for (const SceneRow& row : SceneTable()) {
    SceneDefinition scene{.name = row.name, .build = bind(row.build)};
    for (const Builder& preload : row.preloads) scene.preloads.emplace_back(bind(preload));
    scenes.Register(std::move(scene));
  }
  scenes.SetBuildList(BuildList());
}

}  // namespace motorhum
