// The command line that the app and the replay share.
#pragma once

#include <cstdint>
#include <string>

#include <CLI/CLI.hpp>

#include "scenes/app.h"

namespace motorhum {

struct AppFlags {
  // The options write straight into this object's fields, so it has to stay in place until the
  // command has been parsed.
  void AddTo(CLI::App& command) {
    command.set_version_flag("--version", command.get_name() + " " MOTORHUM_VERSION);
    command.failure_message([](const CLI::App*, const CLI::Error& error) {
      return std::string("error: ") + error.what() + '\n';
    });
    // A folder that does not exist is turned down while parsing, before ToOptions runs. The
    // settings file has no such check, so a bad one comes to light only in ToOptions.
    command.add_option("--assets", assets, "Your own clips/ and models/, used file by file")
        ->option_text("DIR")
        ->check(CLI::ExistingDirectory);
    command.add_option("--settings", settings, "The adverts and the store address, as JSON")
        ->option_text("FILE");
    command.add_option("--prefs", prefs, "Where preferences are stored")->option_text("FILE");
  }

  // Throws std::runtime_error for a settings file that cannot be used.
  AppOptions ToOptions(std::uint64_t seed) const {
    // An empty settings path means that no file is read and the defaults of AppSettings hold.
    return {.world = {.seed = seed, .assets = {.user = assets}},
            .settings = settings.empty() ? AppSettings() : ReadAppSettings(settings),
            .preferences = prefs};
  }

  std::string assets;
  std::string settings;
  std::string prefs;
};

}  // namespace motorhum
