#include "scenes/app.h"

#include "players/catalogue/catalogue.h"
#include "scenes/overlays.h"
#include "scenes/scene_table.h"
#include "scenes/vehicle/model_parts.h"

namespace motorhum {

App::App(const AppOptions& options) : settings_(options.settings), world_(options.world) {
  options.world.assets.WarnOfUnreadFiles([](std::string_view name) {
    const PlayerRow* row = Catalogue::BuiltIn().FindPlayer(name);
    return row != nullptr && !row->started;
  });
  world_.audio().clips().set_needs([](const std::string& name) {
    const PlayerRow* row = Catalogue::BuiltIn().FindPlayer(name);
    if (row == nullptr) return ClipLibrary::Needs{};
    return ClipLibrary::Needs{.seconds = row->NeededSeconds(), .loops = row->loop};
  });
  world_.models().InspectWith(LackingParts);
  if (!options.preferences.empty()) world_.preferences().Open(options.preferences);
  RegisterScenes(context_);
  BuildOverlays(context_);
}

}  // namespace motorhum
