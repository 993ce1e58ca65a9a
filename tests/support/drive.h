// The whole app for an end-to-end test: a fresh run with fresh preferences, worked through its
// widgets. An error that the app logs fails the test; a widget out of reach throws.
//
//   Drive drive("MotorhumScene-ZX10");
//   drive.StartEngine();
//   drive.Slide("throttle", 100);
//   ASSERT_TRUE(drive.WaitFor(SoundState::kLimiter));
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"
#include "replay/replay.h"

namespace motorhum {

// A base of Drive, so that it listens from before the app is made until after it is gone.
class FailOnLoggedError {
 public:
  FailOnLoggedError();

  const std::vector<std::string>& warnings() const { return warnings_; }

 private:
  std::vector<std::string> warnings_;
  log::Capture capture_;
};

class Drive : public FailOnLoggedError, public Replay {
 public:
  // With no scene, for a test that opens one later or plays a script.
  explicit Drive(const AppOptions& options = {});
  explicit Drive(std::string_view scene, const AppOptions& options = {});

  // Unlike a script's, these verbs run the frames in which they take effect.
  void Tap(std::string_view widget);
  void Press(std::string_view button);
  void Slide(std::string_view slider, float value);
  void Lift();
  // Moves the finger evenly from the slider's present value, a step a frame.
  void Drag(std::string_view slider, float value, double seconds);

  // Turns the key, presses start, and waits until the engine idles and answers the throttle.
  void StartEngine();
  // Opens the throttle no faster and no further than it takes to start a rise, and waits until the
  // rise passes the speed.
  void RiseTo(int rpm);
  // Has a running engine, its throttle shut, take a release at exactly that speed.
  void ReleaseFrom(int rpm);

  void Wait(double seconds) { WaitUntilTime(time() + seconds); }
  // False if it has not come true within the time.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double timeout = 15);
  [[nodiscard]] bool WaitFor(SoundState state, double timeout = 15);
  // Whether the engine stays in the state through the next `seconds`, which run in full either way.
  [[nodiscard]] bool Holds(SoundState state, double seconds);

  // 100, or the Vespa's 110. Throws in a scene without a throttle.
  float ThrottleTop();

  // Both throw in a scene without an engine.
  const EngineProbe& probe();
  const EngineState& engine() { return probe().engine(); }

  bool IsSounding(std::string_view player);
  // The volume of the loudest idle loop that plays, or -1 where none does.
  float IdleVolume();
  // Whether a finger could reach the widget.
  bool Shows(std::string_view widget);
  // The left channel of the sound, for the measures of support/sound_measures.h.
  std::vector<float> LeftChannel() const;
  // The RMS level of the sound between two times; 1 is full scale.
  double Loudness(double from, double to) const;
  double RecentLoudness(double seconds = 0.1) { return Loudness(time() - seconds, time()); }
};

}  // namespace motorhum
