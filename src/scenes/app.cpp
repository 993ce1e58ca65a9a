/*
 * Hooks the catalogue's needs for clips and the check for lacking parts into the world before the
 * user's folder is walked, so a file read during the walk already meets both. Preferences are
 * opened after the walk, then the scenes are registered and the overlays built.
 */
#include "scenes/app.h"

#include <string>
#include <string_view>

#include "players/catalogue/catalogue.h"
#include "scenes/overlays.h"
#include "scenes/scene_table.h"
#include "scenes/vehicle/model_parts.h"

namespace motorhum {

App::App(const AppOptions& options)
    : assets_(options.world.assets), settings_(options.settings), world_(options.world) {
  world_.audio().clips().set_needs([](const std::string& name) {
    const PlayerRow* row = Catalogue::BuiltIn().FindPlayer(name);
    // A clip name without a catalogue row gets default needs instead of an error.
    if (row == nullptr) return ClipLibrary::Needs{};
    return ClipLibrary::Needs{
        .seconds = row->NeededSeconds(), .loops = row->loop, .short_by = [row](double seconds) {
          return row->ShortClipOutcome(seconds);
        }};
  });
  world_.models().InspectWith(LackingParts);
  WalkUserFolder(options.read_user_files);
  if (!options.preferences.empty()) world_.preferences().Open(options.preferences);
  RegisterScenes(context_);
  BuildOverlays(context_);
}

void App::WalkUserFolder(bool read) {
  // A name the catalogue does not know gives false here, so only a known row that is not started
  // counts as unplayed.
  const auto unplayed = [](std::string_view name) {
    const PlayerRow* row = Catalogue::BuiltIn().FindPlayer(name);
    return row != nullptr && !row->started;
  };
  const auto replaced = [this](AssetPaths::Kind kind, const std::string& name) {
    if (kind == AssetPaths::Kind::kClip) {
      world_.audio().clips().Load(name);
    } else {
      world_.models().Load(name);
    }
  };
  const auto refused = [this](const std::filesystem::path& file) {
    return world_.audio().clips().Refused(file);
  };
  if (read) {
    assets_.WalkUserFolder(unplayed, replaced, refused);
  } else {
    assets_.WalkUserFolder(unplayed);
  }
}

}  // namespace motorhum
