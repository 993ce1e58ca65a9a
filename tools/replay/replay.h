// Works the app as a user would, in simulated time and the same on every run, and records what it
// does. Scripts and end-to-end tests both go through it.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "replay/script.h"
#include "replay/trace.h"
#include "scenes/app.h"

namespace motorhum {

struct ReplayOptions {
  AppOptions app;
  bool keep_trace = true;
  bool keep_sound = true;
};

class Replay {
 public:
  using TakeShot = std::function<void(const std::filesystem::path&)>;

  explicit Replay(const ReplayOptions& options = {});

  // Runs until the script ends, the app quits or Abort() is called. A script that does not begin
  // with a scene begins where the app does. Throws a ScriptError for a line that cannot be done.
  void Play(std::string_view script, const TakeShot& take_shot = {});
  void Abort() { aborted_ = true; }

  // Runs one frame, and mixes its sound.
  void Step();
  void WaitUntilTime(double seconds);

  // The verbs. They throw std::runtime_error with the reason. Open() takes a frame; a finger lands
  // in the next frame, and a tap's lifts in the one after.
  void Open(std::string_view scene);
  void Tap(std::string_view widget);
  void Press(std::string_view button);
  // A slide, or a touch, in the frame of a lift lands once the lift has raised every finger, in
  // the scene that it was written for: if that scene is left first, it never lands.
  void Slide(std::string_view slider, float value);
  void Touch(FingerId finger, Vec2 point);
  void Lift();
  void Hitch(double seconds);

  App& app() { return app_; }
  World& world() { return app_.world(); }
  double time() { return world().audio().clock(); }

  // The sample players that sound at a volume above 0.
  std::vector<std::string> Sounding();
  const std::vector<TraceRow>& trace() const { return trace_; }
  // Interleaved stereo, from time 0.
  std::span<const float> sound() const { return sound_; }

 private:
  void Perform(const Cue& cue, const TakeShot& take_shot);
  bool ended();
  void MixUntil(Samples time);
  TraceRow Observe(double frame_time);
  void PostTouch(FingerId finger, Vec2 point);
  bool IsDown(FingerId finger);
  // A slide or a touch that waits for a lift, with the line of the script that asked for it.
  struct Waiting {
    int line = 0;   // none outside a script
    int visit = 0;  // of the scene it was written for
    std::function<void()> land;
  };

  void WaitForLift(std::function<void()> land);
  // Once the lift has raised its fingers, the touches that waited for it.
  void Land();

  App app_;
  bool keep_trace_;
  Mixer* mixer_;  // null when the sound is not kept
  std::map<std::string, FingerId, std::less<>> slider_fingers_;
  std::vector<FingerId> landing_;  // in this frame
  std::vector<FingerId> lifting_;  // that a lift has yet to raise
  std::vector<Waiting> after_lift_;
  std::vector<TraceRow> trace_;
  std::vector<float> sound_;
  bool aborted_ = false;
};

}  // namespace motorhum
