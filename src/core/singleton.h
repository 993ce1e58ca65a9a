// Marks a behaviour of which a scene holds one, and finds that one. A behaviour derives from it
// beside its own base class.
#pragma once

#include <mutex>

#include "core/run_state.h"
#include "platform/base/log.h"
#include "platform/scene/world.h"

namespace motorhum {

template <typename T>
class Singleton {
 public:
  // Null when the scene has none. The search is made again once the one it found is destroyed.
  static T* Instance(World& world, RunState& run) {
    const std::scoped_lock lock(run.singletons_lock_);
    Weak<Component>& instance = run.singletons_[typeid(T)];
    if (!instance.get()) {
      int count = 0;
      world.root().ForEach<T>([&](T& found) {
        if (found.visible() && count++ == 0) instance = Weak<Component>(found);
      });
      if (count > 1) {
        log::Error(
            "[Singleton] Something went really wrong  - there should never be more than 1 "
            "singleton! Reopening the scene might fix it.");
      }
    }
    return static_cast<T*>(instance.get());
  }
};

}  // namespace motorhum
