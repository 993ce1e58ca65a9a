// Touches and keys. The window or a replay queues what happens; the world latches the queue once a
// frame, so that every behaviour sees the same picture. Positions are in canvas units.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/math.h"

namespace motorhum {

using FingerId = std::int64_t;
inline constexpr FingerId kMouseFinger = -1;  // the left button
inline constexpr FingerId kWheelFinger = -2;  // both fingers of the pinch that the wheel plays

enum class TouchPhase { kBegan, kMoved, kStationary, kEnded };

struct Touch {
  FingerId finger = 0;
  TouchPhase phase = TouchPhase::kBegan;
  Vec2 position{};
  Vec2 movement{};         // since the last frame
  bool cancelled = false;  // ended by the loss of focus: no click follows
};

enum class Key { kSpace, kLeft, kRight, kUp, kDown };

class Input {
 public:
  // Queueing. Nothing shows before the next Latch.
  void PostTouch(FingerId finger, Vec2 position);  // the finger goes down at, or moves to, there
  void PostLift(FingerId finger);
  void PostLiftAll();
  void PostHover(std::optional<Vec2> position);  // the mouse; nothing when it leaves the window
  void PostWheel(float notches);                 // positive spreads the fingers
  void PostKey(Key key, bool down);
  void PostFocusLost();  // cancels every touch and lets go of every key

  // Starts a frame. A finger or key changes state once a frame at most; what follows stays queued,
  // so a click whose down and up come together still shows both.
  void Latch(float seconds);

  // In the order they began.
  std::span<const Touch> touches() const { return touches_; }
  int touch_count() const { return static_cast<int>(touches_.size()); }
  std::optional<Vec2> hover() const { return hover_; }

  bool FirstTouchEnded() const;
  bool MouseReleased() const;
  bool KeyHeld(Key key) const { return held_[Index(key)]; }
  bool KeyWentDown(Key key) const { return held_[Index(key)] && changed_[Index(key)]; }

  // The "Horizontal" axis: ramps to -1 under the left key and to 1 under the right one.
  float horizontal() const { return horizontal_; }

 private:
  enum class Kind { kTouch, kLift, kLiftAll, kKeyDown, kKeyUp, kFocusLost };
  struct Posted {
    Kind kind;
    FingerId finger = 0;
    Vec2 position{};
    Key key = Key::kSpace;
  };
  using Keys = std::bitset<static_cast<std::size_t>(Key::kDown) + 1>;

  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

  // Each returns false when the event has to wait for the next frame.
  bool Apply(const Posted& event);
  bool ApplyTouch(FingerId finger, Vec2 position);
  bool ApplyLift(FingerId finger);
  bool ApplyLiftAll(bool cancelled);
  bool ApplyKey(Key key, bool down);

  Touch* Find(FingerId finger);
  void PlayWheel();
  void RampAxis(float seconds);

  std::vector<Posted> queue_;
  std::vector<Touch> touches_;
  std::optional<Vec2> hover_;
  Keys held_;
  Keys changed_;
  float spread_to_play_ = 0;
  float horizontal_ = 0;
};

}  // namespace motorhum
