// motorhum-assets makes the clips and the models that the app ships with, says what a recording of
// one's own must be, and checks a folder of them.
#include <exception>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <fmt/format.h>

#include "assets/shapes/make_models.h"
#include "assets/sound/clip_files.h"
#include "platform/base/asset_paths.h"
#include "platform/base/log.h"
#include "scenes/app.h"
#include "scenes/scene_players.h"

namespace motorhum {
namespace {

struct Options {
  std::string folder;
  std::vector<std::string> names;
  std::optional<std::string> scene;
  std::string shapes = MOTORHUM_DATA_DIR "/shapes";
  std::string voices = MOTORHUM_DATA_DIR "/voices";
};

void AddModelsCommand(CLI::App& app, Options& options) {
  CLI::App* command = app.add_subcommand("models", "Make the vehicles and the places");
  command->add_option("DIR", options.folder, "Where the .glb files go")->required();
  command->add_option("NAME", options.names, "The models to make; all of them if none is named");
  command->add_option("--shapes", options.shapes, "The folder of shape files");
  command->callback(
      [&options] { shapes::MakeModels(options.shapes, options.folder, options.names); });
}

void AddClipsCommand(CLI::App& app, Options& options) {
  CLI::App* command = app.add_subcommand("clips", "Make every player's clip, and the clicks");
  command->add_option("DIR", options.folder, "Where the .wav files go")->required();
  command->add_option("--voices", options.voices, "The folder of voice files");
  command->callback([&options] {
    sound::MakeClips({Catalogue::BuiltIn(), options.voices}, options.folder, std::cout);
  });
}

void AddListCommand(CLI::App& app, Options& options) {
  CLI::App* command = app.add_subcommand("list", "Print what each player's clip must be, as JSON");
  command->add_option("--scene", options.scene, "Only the players that this scene can sound")
      ->option_text("NAME");
  command->callback([&options] {
    App scenes;
    const SceneManager& known = scenes.world().scenes();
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

// Fails, with no message of its own, if the app would warn of anything in the folder.
void AddCheckCommand(CLI::App& app, Options& options) {
  CLI::App* command =
      app.add_subcommand("check", "Print each warning that the app would give of your own folder");
  command->add_option("DIR", options.folder, "As the app's --assets DIR")
      ->required()
      ->check(CLI::ExistingDirectory);
  command->callback([&options] {
    int warnings = 0;
    {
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

int Run(int argc, char** argv) {
  CLI::App app{"Makes Motorhum's clips and models", "motorhum-assets"};
  app.set_version_flag("--version", "motorhum-assets " MOTORHUM_VERSION);
  app.require_subcommand(1);
  Options options;
  AddCheckCommand(app, options);
  AddClipsCommand(app, options);
  AddListCommand(app, options);
  AddModelsCommand(app, options);
  CLI11_PARSE(app, argc, argv);
  return 0;
}

}  // namespace
}  // namespace motorhum

int main(int argc, char** argv) {
  try {
    return motorhum::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "motorhum-assets: {}\n", error.what());
    return 1;
  }
}
