/*
 * Gives the asset programs their command line. Each Add function registers a subcommand whose
 * arguments are written into one shared Options and whose callback does the making. RunCommands
 * calls Run, which adds the given commands and parses the arguments; CLI11 calls the chosen
 * callback from within that parse, once the options are filled.
 */
#include "assets/making/commands.h"

#include <exception>
#include <iostream>

#include <fmt/core.h>

#include "assets/shapes/make_models.h"
#include "assets/sound/clip_files.h"

namespace motorhum::assets {

void AddModelsCommand(CLI::App& app, Options& options) {
  CLI::App* command = app.add_subcommand("models", "Make the vehicles and the places");
  command->add_option("DIR", options.folder, "Where the .glb files go")->required();
  command->add_option("NAME", options.names, "The models to make; all of them if none is named");
  command->add_option("--shapes", options.shapes, "The folder of shape files");
  // Options is held by reference, as its values are not there yet when the command is added; it
  // must outlive the parse.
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

namespace {

int Run(int argc, char** argv, const std::string& name, const std::string& description,
        std::initializer_list<AddCommand> commands) {
  CLI::App app{description, name};
  app.set_version_flag("--version", name + " " MOTORHUM_VERSION);
  app.require_subcommand(1);
  Options options;
  for (const AddCommand add : commands) add(app, options);
  // The macro returns a status from here for help, wrong usage and CLI::RuntimeError; other
  // standard exceptions pass on to RunCommands, which prints them.
  CLI11_PARSE(app, argc, argv);
  return 0;
}

}  // namespace

int RunCommands(int argc, char** argv, std::string_view name, std::string_view description,
                std::initializer_list<AddCommand> commands) {
  try {
    return Run(argc, argv, std::string(name), std::string(description), commands);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", name, error.what());
    return 1;
  }
}

}  // namespace motorhum::assets
