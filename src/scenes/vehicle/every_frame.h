// For the small things on a screen that only mirror some state, such as the tick of the view in
// use.
#pragma once

#include <functional>
#include <utility>

#include "platform/scene/behaviour.h"

namespace motorhum {

class EveryFrame : public Behaviour {
 public:
  EveryFrame(Object& object, std::function<void()> step)
      : Behaviour(object), step_(std::move(step)) {}

  void Update() override { step_(); }

 private:
  std::function<void()> step_;
};

}  // namespace motorhum
