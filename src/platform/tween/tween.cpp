/*
 * Runs tweens by adding up their time and passing eased progress to a stored setter. The typed
 * starters go through To, which reads the start value at the first application, and Add, which
 * stores the tween. An ended tween is only flagged and leaves the list at the end of Step, so
 * callbacks can add and kill tweens during the loop.
 */
#include "platform/tween/tween.h"

#include "platform/base/guard.h"
#include "platform/base/time.h"
#include "platform/scene/object.h"

namespace motorhum {

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetDelay(double seconds) {
  delay_ = seconds;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  on_complete_ = std::move(callback);
  return *this;
}

void Tween::Advance(double seconds) {
  elapsed_ += seconds;
  const double running = elapsed_ - delay_;
  // During the delay nothing is applied and no start value is read: with a delay of 0.5 and 0.3
  // elapsed, `running` is -0.2. The tolerance lets a sum of frame times that falls just short
  // count as there.
  if (running < -kTimeTolerance) return;
  if (running < duration_ - kTimeTolerance) {
    // `running` may still be slightly negative here, hence the 0. A duration of 0 does not get
    // this far, so the division holds.
    apply_(Eased(ease_, running > 0 ? static_cast<float>(running / duration_) : 0));
    return;
  }
  // Set before the calls below, so the tween is over even if one of them throws.
  ended_ = true;
  // Exactly 1 rather than an eased value, which makes To set the end value itself, free of
  // rounding.
  apply_(1);
  if (on_complete_) on_complete_();
}

Tween& Tweens::Float(Object& target, float from, float to, double seconds,
                     std::function<void(float)> set) {
  // The start is fixed by the caller here, whereas the other starters read it from the target.
  const auto get = [from] { return from; };
  return To(target, get, std::move(set), to, seconds);
}

Tween& Tweens::Move(Object& target, Vec3 world_position, double seconds) {
  const auto get = [&target] { return target.transform().WorldPosition(); };
  // Converted anew at each step, so the path stays put in the world even while a parent moves.
  const auto set = [&target](Vec3 value) { target.transform().SetWorldPosition(value); };
  return To(target, get, set, world_position, seconds);
}

Tween& Tweens::LocalMove(Object& target, Vec3 position, double seconds) {
  const auto get = [&target] { return target.transform().position; };
  const auto set = [&target](Vec3 value) { target.transform().position = value; };
  return To(target, get, set, position, seconds);
}

Tween& Tweens::Scale(Object& target, Vec3 scale, double seconds) {
  const auto get = [&target] { return target.transform().scale; };
  const auto set = [&target](Vec3 value) { target.transform().scale = value; };
  return To(target, get, set, scale, seconds);
}

void Tweens::Kill(const Object& target) {
  for (const auto& tween : tweens_) {
    if (tween->target_ == &target) tween->ended_ = true;
  }
}

void Tweens::Step(double seconds) {
  // Tweens that a callback adds wait for the next frame.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
    // The reference outlasts growth of the list, since each tween has its own allocation.
    Tween& tween = *tweens_[i];
    // Tested at each turn, because an earlier callback in this loop may have killed this tween.
    if (!tween.ended_) Guarded(tween.target_->name(), [&] { tween.Advance(seconds); });
  }
  std::erase_if(tweens_, [](const auto& tween) { return tween->ended_; });
}

Tween& Tweens::Add(Object& target, double seconds, std::function<void(float)> apply) {
  Tween& tween = *tweens_.emplace_back(std::make_unique<Tween>());
  tween.target_ = &target;
  tween.duration_ = seconds;
  tween.apply_ = std::move(apply);
  return tween;
}

}  // namespace motorhum
