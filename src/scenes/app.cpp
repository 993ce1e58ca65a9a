#include "scenes/app.h"

#include "scenes/overlays.h"
#include "scenes/scene_table.h"
#include "scenes/vehicle/model_parts.h"

namespace motorhum {

App::App(const AppOptions& options) : settings_(options.settings), world_(options.world) {
  world_.models().InspectWith(LackingParts);
  if (!options.preferences.empty()) world_.preferences().Open(options.preferences);
  RegisterScenes(context_);
  BuildOverlays(context_);
}

}  // namespace motorhum
