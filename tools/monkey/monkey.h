// Works the app at random, the same for the same seed, and checks what must hold after any input:
// no error is logged, the engine speed stays in range, a running engine is never silent for long,
// finds its way back to idle and revs again, and a stopped one falls silent.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/log.h"
#include "replay/replay.h"

namespace motorhum {

class Slider;

class Monkey {
 public:
  Monkey(std::string scene, std::uint64_t seed);

  // What went wrong and what led up to it, if anything did.
  std::optional<std::string> Play(double seconds);

 private:
  void Act();
  void TapSomething();
  void WorkASlider();
  void MoveAFinger();
  void GetTheEngineGoing();

  void CheckRecovery();
  void Frame();
  void Wait(double seconds);
  void Expect(std::string_view what, double seconds, const std::function<bool()>& condition);

  template <typename Kind>
  Kind* Any();
  template <typename Kind>
  Kind* Named(std::string_view name);
  void Press(std::string_view button);
  void Set(std::string_view slider, float fraction);
  bool Chance(float probability) { return random_.Range(0.F, 1.F) < probability; }
  void Note(std::string_view action);
  const EngineState* engine();

  std::string scene_;
  Random random_;
  std::deque<std::string> notes_;
  std::string error_;
  log::Capture capture_;
  Replay replay_;
  int silent_frames_ = 0;
};

}  // namespace motorhum
