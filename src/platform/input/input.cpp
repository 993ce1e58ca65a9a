/*
 * Turns queued touches and keys into one consistent state a frame. Latch first ages the touches of
 * the last frame, then applies events in order until one has to wait, and finally plays the wheel
 * and ramps the axis. A waiting event holds back all behind it, whichever finger or key they
 * concern, so their order survives. The phases and the `changed_` bits record what has already
 * happened in this frame and decide who waits.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cmath>

namespace motorhum {
namespace {

constexpr float kAxisPerSecond = 3;

// The wheel's fingers sit either side of the canvas's middle and play a notch over a few frames.
constexpr Vec2 kPinchCentre{960, 540};
constexpr Vec2 kPinchReach{300, 0};
constexpr float kSpreadPerNotch = 100;
constexpr float kSpreadPerFrame = 25;
constexpr float kLongestSpread = 500;

}  // namespace

void Input::PostTouch(FingerId finger, Vec2 position) {
  queue_.push_back({.kind = Kind::kTouch, .finger = finger, .position = position});
}

void Input::PostLift(FingerId finger) { queue_.push_back({.kind = Kind::kLift, .finger = finger}); }

void Input::PostLiftAll() { queue_.push_back({.kind = Kind::kLiftAll}); }

void Input::PostHover(std::optional<Vec2> position) { hover_ = position; }

void Input::PostWheel(float notches) {
  // One notch is 100 units, played over four frames. The clamp limits a fast spin to 500, or 20
  // frames, so the pinch cannot run on for long.
  spread_to_play_ =
      std::clamp(spread_to_play_ + notches * kSpreadPerNotch, -kLongestSpread, kLongestSpread);
}

void Input::PostKey(Key key, bool down) {
  queue_.push_back({.kind = down ? Kind::kKeyDown : Kind::kKeyUp, .key = key});
}

void Input::PostFocusLost() { queue_.push_back({.kind = Kind::kFocusLost}); }

void Input::Latch(float seconds) {
  // An ended touch has had its one frame of being seen. The wheel's fingers go as well, as
  // PlayWheel makes them afresh.
  std::erase_if(touches_, [](const Touch& touch) {
    return touch.phase == TouchPhase::kEnded || touch.finger == kWheelFinger;
  });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::kStationary;
    touch.movement = {};
  }
  // Cleared before the queue is applied, so each key may change once more.
  changed_.reset();

  auto waiting = queue_.begin();
  while (waiting != queue_.end() && Apply(*waiting)) ++waiting;
  queue_.erase(queue_.begin(), waiting);

  PlayWheel();
  RampAxis(seconds);
}

bool Input::FirstTouchEnded() const {
  return !touches_.empty() && touches_.front().phase == TouchPhase::kEnded;
}

bool Input::MouseReleased() const {
  return std::ranges::any_of(touches_, [](const Touch& touch) {
    return touch.finger == kMouseFinger && touch.phase == TouchPhase::kEnded;
  });
}

bool Input::Apply(const Posted& event) {
  switch (event.kind) {
    case Kind::kTouch:
      return ApplyTouch(event.finger, event.position);
    case Kind::kLift:
      return ApplyLift(event.finger);
    case Kind::kLiftAll:
      return ApplyLiftAll(false);
    case Kind::kKeyDown:
    case Kind::kKeyUp:
      return ApplyKey(event.key, event.kind == Kind::kKeyDown);
    case Kind::kFocusLost:
      // If a new touch makes the event wait, this runs again next frame. That does no harm, as no
      // later key event can get past it.
      held_.reset();
      return ApplyLiftAll(true);
  }
  return true;
}

bool Input::ApplyTouch(FingerId finger, Vec2 position) {
  Touch* touch = Find(finger);
  if (touch == nullptr) {
    touches_.push_back({.finger = finger, .position = position});
    return true;
  }
  // A new touch must show its beginning for a frame, and an ended one must be erased before the
  // same finger can begin again.
  if (touch->phase == TouchPhase::kBegan || touch->phase == TouchPhase::kEnded) return false;
  if (position == touch->position) return true;
  touch->phase = TouchPhase::kMoved;
  // Moves within a frame add up: from 10 to 13 to 18 gives a movement of 8.
  touch->movement += position - touch->position;
  touch->position = position;
  return true;
}

bool Input::ApplyLift(FingerId finger) {
  Touch* touch = Find(finger);
  // A lift without a touch counts as done; waiting for it would block the queue for good.
  if (touch == nullptr) return true;
  if (touch->phase == TouchPhase::kBegan) return false;
  touch->phase = TouchPhase::kEnded;
  return true;
}

bool Input::ApplyLiftAll(bool cancelled) {
  const auto began = [](const Touch& touch) { return touch.phase == TouchPhase::kBegan; };
  // All or none: a single touch that has just begun delays the lift of the others.
  if (std::ranges::any_of(touches_, began)) return false;
  for (Touch& touch : touches_) {
    if (touch.phase == TouchPhase::kEnded) continue;
    touch.phase = TouchPhase::kEnded;
    touch.cancelled = cancelled;
  }
  return true;
}

bool Input::ApplyKey(Key key, bool down) {
  const std::size_t index = Index(key);
  // This comes before the check for a change, so an event that repeats the current state passes
  // instead of waiting.
  if (held_[index] == down) return true;
  if (changed_[index]) return false;
  held_[index] = down;
  changed_[index] = true;
  return true;
}

// The pointer goes into `touches_`, so it is valid only until that vector grows or shrinks.
Touch* Input::Find(FingerId finger) {
  const auto found = std::ranges::find(touches_, finger, &Touch::finger);
  return found == touches_.end() ? nullptr : &*found;
}

// These fingers neither begin nor end, so they press no widget and let go of no throttle.
void Input::PlayWheel() {
  // Last frame's wheel fingers are gone by now, so any touch here is a real one, and it cancels
  // the rest of the pinch.
  if (!touches_.empty()) spread_to_play_ = 0;
  if (spread_to_play_ == 0) return;
  const float spread = std::clamp(spread_to_play_, -kSpreadPerFrame, kSpreadPerFrame);
  spread_to_play_ -= spread;
  // Each finger takes half: a spread of 25 moves the left one by -12.5 and the right one by 12.5.
  for (const float side : {-1.F, 1.F}) {
    touches_.push_back({.finger = kWheelFinger,
                        .phase = TouchPhase::kMoved,
                        .position = kPinchCentre + side * kPinchReach,
                        .movement = {side * spread / 2, 0}});
  }
}

void Input::RampAxis(float seconds) {
  const float target = (KeyHeld(Key::kRight) ? 1.F : 0.F) - (KeyHeld(Key::kLeft) ? 1.F : 0.F);
  const float reach = kAxisPerSecond * seconds;
  const float gap = target - horizontal_;
  // At 60 frames a second the reach is 0.05, so 0 to 1 takes about 20 frames. Landing on the
  // target when it is within reach prevents overshoot and jitter around it.
  horizontal_ = std::abs(gap) <= reach ? target : horizontal_ + std::copysign(reach, gap);
}

}  // namespace motorhum
