// One run of the app, without a window or a sound device: whoever makes it steps its world.
#pragma once

#include <filesystem>
#include <string_view>

#include "scenes/scene_context.h"

namespace motorhum {

inline constexpr std::string_view kFirstScene = "Loading";

struct AppOptions {
  WorldOptions world;
  AppSettings settings;
  std::filesystem::path preferences;  // empty: they are not stored
  // Whether each file of the user's folder that takes the place of a made one is read at once, as
  // the scene that uses it would read it, so that whatever is wrong with it is warned of now.
  bool read_user_files = false;
};

class App {
 public:
  // Knows every scene, and has loaded none. Has warned of each file of the user's folder that is
  // never read, and of those it was asked to read, in the order of their paths.
  explicit App(const AppOptions& options = {});

  World& world() { return world_; }
  RunState& run() { return run_; }
  SceneContext& context() { return context_; }

 private:
  void WalkUserFolder(bool read);

  AssetPaths assets_;
  AppSettings settings_;
  RunState run_;
  World world_;  // after the run state, which its objects use until they are gone
  SceneContext context_{world_, run_, settings_};
};

}  // namespace motorhum
