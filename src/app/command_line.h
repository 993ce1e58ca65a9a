// The command line that the app and the replay share.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/base/asset_paths.h"
#include "platform/base/log.h"
#include "scenes/app.h"

namespace motorhum {

struct AppFlags {
  void AddTo(CLI::App& command) {
    command.set_version_flag("--version", command.get_name() + " " MOTORHUM_VERSION);
    command.failure_message([](const CLI::App*, const CLI::Error& error) {
      return std::string("error: ") + error.what() + '\n';
    });
    command.add_option("--assets", assets, "Your own clips/ and models/, used file by file")
        ->option_text("DIR");
    command.add_option("--settings", settings, "The adverts and the store address, as JSON")
        ->option_text("FILE");
    command.add_option("--prefs", prefs, "Where preferences are stored")->option_text("FILE");
  }

  // Throws std::runtime_error, naming the culprit, for a folder of assets or a settings file that
  // cannot be used.
  AppOptions ToOptions(std::uint64_t seed) const {
    if (const auto why = assets ? AssetPaths::NoFolder(*assets) : std::nullopt) {
      throw std::runtime_error(assets->empty() ? "no folder was named for --assets"
                                               : fmt::format("{}: {}", *assets, *why));
    }
    return {.world = {.seed = seed, .assets = {.user = assets.value_or("")}},
            .settings = settings.empty() ? AppSettings() : ReadAppSettings(settings),
            .preferences = prefs};
  }

  std::optional<std::string> assets;
  std::string settings;
  std::string prefs;
};

// Runs a program. What it throws becomes one line of error, and a failure.
inline int ExitCodeOf(int (*program)(int, char**), int argc, char** argv) {
  try {
    return program(argc, argv);
  } catch (const std::exception& error) {
    log::Write(log::Level::kError, error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace motorhum
