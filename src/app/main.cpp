// motorhum: the app, in a window and with sound.

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include <fmt/format.h>

#include "app/command_line.h"
#include "packaging/icon.h"
#include "platform/base/log.h"
#include "platform/host/audio_device.h"
#include "platform/host/window.h"

namespace motorhum {
namespace {

// A file of ours in an XDG base directory; empty for a user who has no home.
std::filesystem::path UserFile(const char* variable, const char* under_home, const char* name) {
  const auto absolute_path_in = [](const char* key) {
    const char* value = std::getenv(key);
    // A variable that is unset or holds a relative path counts as empty, so the result never
    // depends on the folder the app was started in.
    return std::filesystem::path(value != nullptr && value[0] == '/' ? value : "");
  };
  std::filesystem::path base = absolute_path_in(variable);
  if (const auto home = absolute_path_in("HOME"); base.empty() && !home.empty()) {
    // With XDG_DATA_HOME unset and HOME=/home/user, the preferences end up in
    // /home/user/.local/share/motorhum/prefs.db.
    base = home / under_home;
  }
  // An empty base is returned as it is, for appending to it would give a relative path.
  return base.empty() ? base : base / "motorhum" / name;
}

void ApplyDefaultPaths(AppFlags& flags) {
  if (flags.prefs.empty()) flags.prefs = UserFile("XDG_DATA_HOME", ".local/share", "prefs.db");
  // Unlike a settings file that was asked for, the default one need not exist.
  const std::filesystem::path settings = UserFile("XDG_CONFIG_HOME", ".config", "settings.json");
  // The overload with an error code does not throw: a folder that cannot be searched counts as
  // having no settings file.
  if (std::error_code absent; flags.settings.empty() && std::filesystem::exists(settings, absent)) {
    flags.settings = settings;
  }
}

int Run(const AppOptions& options, const std::string& scene) {
  App app(options);
  World& world = app.world();
  // Loading comes before the window, so a mistyped name ends in a list of scenes without a window
  // opening.
  if (!world.scenes().Load(scene)) {
    fmt::print(stderr, "The scenes are:\n  {}\n", fmt::join(world.scenes().Names(), "\n  "));
    return EXIT_FAILURE;
  }
  Window window(world, "Motorhum");
  window.SetIcon(kIconBmp);
  // The window and the sound refer to the app's world. Declared after the app, they are destroyed
  // before it.
  AudioDevice sound(world.audio());
  window.Run([&] {
    world.Step();
    sound.Poll();
  });
  return EXIT_SUCCESS;
}

int Main(int argc, char** argv) {
  CLI::App command("The engine sound of ten cars and eight motorbikes.", "motorhum");
  std::string scene(kFirstScene);
  bool verbose = false;
  AppFlags flags;
  flags.AddTo(command);
  command.add_option("--scene", scene, "Start in this scene, such as MotorhumScene-ZX10")
      ->option_text("NAME");
  command.add_flag("--verbose", verbose, "Show the developer log");
  command.footer(
      "Settings are read from $XDG_CONFIG_HOME/motorhum/settings.json (~/.config), if it exists.\n"
      "Preferences are stored in $XDG_DATA_HOME/motorhum/prefs.db (~/.local/share).");
  // The macro returns from Main itself, for --help and --version as well as for errors.
  CLI11_PARSE(command, argc, argv);

  log::SetVerbose(verbose);
  // This has to follow parsing, since a default fills only a path that no flag has set, and
  // precede ToOptions, which reads the result.
  ApplyDefaultPaths(flags);
  return Run(flags.ToOptions(std::random_device()()), scene);
}

}  // namespace
}  // namespace motorhum

int main(int argc, char** argv) { return motorhum::ExitCodeOf(motorhum::Main, argc, argv); }
