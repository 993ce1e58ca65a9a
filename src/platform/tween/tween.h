// Values that move over time. A tween belongs to a target object and dies with it; hiding the
// target does not stop it. Of two tweens on one value, the newer writes last.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/base/math.h"
#include "platform/tween/ease.h"

namespace motorhum {

class Object;

// Set it up where it is made; the reference is not good beyond that frame.
class Tween {
 public:
  Tween& SetEase(Ease ease);
  Tween& SetDelay(double seconds);
  Tween& OnComplete(std::function<void()> callback);

 private:
  friend class Tweens;

  void Advance(double seconds);

  const Object* target_ = nullptr;
  std::function<void(float)> apply_;
  std::function<void()> on_complete_;
  Ease ease_ = Ease::kOutQuad;
  double duration_ = 0;
  double delay_ = 0;
  double elapsed_ = 0;
  bool ended_ = false;
};

class Tweens {
 public:
  // Moves a value to `to` from whatever `get` returns when the delay is over.
  template <typename Value, typename Get, typename Set>
  Tween& To(Object& target, Get get, Set set, Value to, double seconds) {
    return Add(target, seconds, [=, from = Value(), begun = false](float progress) mutable {
      if (!std::exchange(begun, true)) from = get();
      set(progress == 1 ? to : from + (to - from) * progress);
    });
  }

  Tween& Float(Object& target, float from, float to, double seconds,
               std::function<void(float)> set);
  Tween& Move(Object& target, Vec3 world_position, double seconds);
  Tween& LocalMove(Object& target, Vec3 position, double seconds);
  Tween& Scale(Object& target, Vec3 scale, double seconds);

  // Ends the target's tweens where they are, without their completion callbacks.
  void Kill(const Object& target);

  void Step(double seconds);

 private:
  Tween& Add(Object& target, double seconds, std::function<void(float)> apply);

  std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace motorhum
