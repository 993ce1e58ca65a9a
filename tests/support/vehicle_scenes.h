// The scenes of a vehicle, for the tests that run on every one of them.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scenes/app.h"

namespace motorhum {

// Some of these have no engine: a test that needs one skips them.
inline std::vector<std::string> VehicleScenes() {
  std::vector<std::string> scenes;
  for (const std::string& scene : App().world().scenes().Names()) {
    if (scene.starts_with("MotorhumScene-")) scenes.push_back(scene);
  }
  return scenes;
}

// The scene's name without its prefix, for a test's name.
inline std::string TagOf(const testing::TestParamInfo<std::string>& scene) {
  return scene.param.substr(scene.param.find('-') + 1);
}

}  // namespace motorhum
