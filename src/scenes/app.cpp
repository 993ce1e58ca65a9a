#include "scenes/app.h"

#include <string>
#include <system_error>
#include <vector>

#include "players/catalogue/catalogue.h"
#include "scenes/overlays.h"
#include "scenes/scene_table.h"
#include "scenes/vehicle/model_parts.h"

namespace motorhum {
namespace {

namespace fs = std::filesystem;

// The names of the files in `folder` whose namesakes the build made in `made`.
std::vector<std::string> ReplacedNames(const fs::path& folder, const fs::path& made,
                                       std::string_view made_extension) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().stem().string();
    std::error_code absent;
    if (fs::is_regular_file(made / (name + std::string(made_extension)), absent)) {
      names.push_back(name);
    }
  }
  return names;
}

}  // namespace

App::App(const AppOptions& options)
    : assets_(options.world.assets), settings_(options.settings), world_(options.world) {
  options.world.assets.WarnOfUnreadFiles([](std::string_view name) {
    const PlayerRow* row = Catalogue::BuiltIn().FindPlayer(name);
    return row != nullptr && !row->started;
  });
  world_.audio().clips().set_needs([](const std::string& name) {
    const PlayerRow* row = Catalogue::BuiltIn().FindPlayer(name);
    if (row == nullptr) return ClipLibrary::Needs{};
    return ClipLibrary::Needs{
        .seconds = row->NeededSeconds(), .loops = row->loop, .short_by = [row](double seconds) {
          return row->ShortClipOutcome(seconds);
        }};
  });
  world_.models().InspectWith(LackingParts);
  if (!options.preferences.empty()) world_.preferences().Open(options.preferences);
  RegisterScenes(context_);
  BuildOverlays(context_);
}

void App::ReadUserFiles() {
  if (assets_.user.empty()) return;
  for (const std::string& name :
       ReplacedNames(assets_.user / "clips", assets_.made / "clips", ".wav")) {
    world_.audio().clips().Load(name);
  }
  for (const std::string& name :
       ReplacedNames(assets_.user / "models", assets_.made / "models", ".glb")) {
    world_.models().Load(name);
  }
}

}  // namespace motorhum
