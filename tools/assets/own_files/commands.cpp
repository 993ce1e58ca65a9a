/*
 * Adds the two commands that need the app itself: one prints what the players' clips must be, the
 * other starts the app on a folder and repeats what it logs. Each callback builds its own App, so
 * that merely adding the commands builds no scenes.
 */
#include "assets/own_files/commands.h"

#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>
#include <fmt/format.h>

#include "assets/own_files/clip_list.h"
#include "platform/base/asset_paths.h"
#include "platform/base/log.h"
#include "scenes/app.h"
#include "scenes/scene_players.h"

namespace motorhum::assets {

void AddListCommand(CLI::App& app, Options& options) {
  CLI::App* command = app.add_subcommand("list", "Print what each player's clip must be, as JSON");
  command->add_option("--scene", options.scene, "Only the players that this scene can sound")
      ->option_text("NAME");
  command->callback([&options] {
    App scenes;
    const SceneManager& known = scenes.world().scenes();
    // Checked first, so that a misspelt name is answered with the known ones instead of an array
    // without players.
    if (options.scene && !known.Has(*options.scene)) {
      throw std::runtime_error(fmt::format("no scene is named \"{}\"; the scenes are:\n  {}",
                                           *options.scene, fmt::join(known.Names(), "\n  ")));
    }
    sound::ListClips({Catalogue::BuiltIn(), options.voices},
                     {.folder = AssetPaths::MadeFolder() / "clips",
                      .scenes = ScenesOfPlayers(scenes),
                      .only_scene = options.scene},
                     std::cout);
  });
}

void AddCheckCommand(CLI::App& app, Options& options) {
  CLI::App* command =
      app.add_subcommand("check", "Print each warning that the app would give of your own folder");
  command->add_option("DIR", options.folder, "As the app's --assets DIR")->required();
  command->callback([&options] {
    if (const auto why = AssetPaths::NoFolder(options.folder)) {
      fmt::print(stderr, "error: {}: {}\n", options.folder, *why);
      // CLI::RuntimeError carries an exit status and CLI11 prints nothing for it, so the line
      // above is the whole message.
      throw CLI::RuntimeError(1);
    }
    int warnings = 0;
    {
      // The capture must stand before the App is built, or lines logged during its construction
      // would go uncounted. The block ends both before the count is read.
      const log::Capture capture([&warnings](log::Level level, std::string_view line) {
        if (level == log::Level::kDebug) return;
        fmt::print("{}: {}\n", level == log::Level::kWarning ? "warning" : "error", line);
        ++warnings;
      });
      const App run({.world = {.assets = {.user = options.folder}}, .read_user_files = true});
    }
    if (warnings > 0) throw CLI::RuntimeError(1);
  });
}

}  // namespace motorhum::assets
