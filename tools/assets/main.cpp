// motorhum-assets makes the clips and the models that the app ships with.
#include <exception>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "assets/shapes/make_models.h"

namespace motorhum {
namespace {

struct Options {
  std::string folder;
  std::vector<std::string> names;
  std::string shapes = MOTORHUM_DATA_DIR "/shapes";
};

void AddModelsCommand(CLI::App& app, Options& options) {
  CLI::App* command = app.add_subcommand("models", "Make the vehicles and the places");
  command->add_option("DIR", options.folder, "Where the .glb files go")->required();
  command->add_option("NAME", options.names, "The models to make; all of them if none is named");
  command->add_option("--shapes", options.shapes, "The folder of shape files");
  command->callback(
      [&options] { shapes::MakeModels(options.shapes, options.folder, options.names); });
}

int Run(int argc, char** argv) {
  CLI::App app{"Makes Motorhum's clips and models", "motorhum-assets"};
  app.require_subcommand(1);
  Options options;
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
