// The frame of the asset programs, and the commands that make the clips and the models that the
// app ships with. Nothing here builds a scene, so that the build can make them before the app is
// compiled.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

namespace motorhum::assets {

// What the commands' arguments fill in.
struct Options {
  std::string folder;
  std::vector<std::string> names;
  std::optional<std::string> scene;
  std::string shapes = MOTORHUM_DATA_DIR "/shapes";
  std::string voices = MOTORHUM_DATA_DIR "/voices";
};

using AddCommand = void (*)(CLI::App& app, Options& options);

void AddClipsCommand(CLI::App& app, Options& options);
void AddModelsCommand(CLI::App& app, Options& options);

// Runs the program `name`, which does what `description` says by one of `commands`, and returns
// its exit status. A failure is printed after the program's name.
int RunCommands(int argc, char** argv, std::string_view name, std::string_view description,
                std::initializer_list<AddCommand> commands);

}  // namespace motorhum::assets
