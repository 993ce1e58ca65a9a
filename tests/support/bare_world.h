// A fixture with a world and a fresh run, but no scene.
#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "core/run_state.h"
#include "platform/scene/world.h"

namespace motorhum {

class BareWorld : public testing::Test {
 protected:
  void Frames(long count) {
    while (count-- > 0) world_.Step();
  }
  void Wait(double seconds) { Frames(std::lround(seconds * kFramesPerSecond)); }

  Object& Shown() { return world_.AddObject("object"); }
  Object& Hidden() {
    Object& object = Shown();
    object.Hide();
    return object;
  }

  RunState run_;
  World world_;
  EngineState& engine_ = run_.Engine("AudioEngine");
};

}  // namespace motorhum
