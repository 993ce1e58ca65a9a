/*
 * Drives an app through simulated time and posts input to its world as the cues of a script fall
 * due. Play() parses the whole script first, then runs frames up to each cue's time and performs
 * it. Step() runs a frame, mixes the sound up to the audio clock, which is also the replay's
 * clock, and notes a trace row. Slides and touches asked for while a lift is pending wait in
 * after_lift_, and Step() posts them through Land() once the fingers are up.
 */
#include "replay/replay.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/core.h>
#include <fmt/format.h>

#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/base/guard.h"
#include "platform/ui/slider.h"
#include "players/catalogue/catalogue.h"

namespace motorhum {
namespace {

// Apart from the fingers that a script numbers itself. Each slider has one of its own.
constexpr FingerId kTapFinger = 100;
constexpr FingerId kFirstSliderFinger = 101;

// A widget of the wrong type counts as missing, since the cast gives null for both. The error
// lists the names that would have fitted, sorted and without repeats because they pass through a
// set.
template <typename T>
T& FindWidget(World& world, std::string_view name, std::string_view kind) {
  if (auto* widget = dynamic_cast<T*>(world.ui().Find(name))) return *widget;
  std::set<std::string_view> names;
  for (const Widget* widget : world.ui().widgets()) {
    if (dynamic_cast<const T*>(widget) != nullptr) names.insert(widget->object().name());
  }
  throw std::runtime_error(
      fmt::format("\"{}\" has no {} named \"{}\"; it has {}", world.scenes().current(), kind, name,
                  names.empty() ? "none" : fmt::format("{}", fmt::join(names, ", "))));
}

Vec2 Reach(const Widget& widget) {
  if (const auto point = widget.world().ui().TapPoint(widget)) return *point;
  throw std::runtime_error(fmt::format("\"{}\" is hidden or covered", widget.object().name()));
}

bool IsSamplePlayer(std::string_view clip) {
  const auto& players = Catalogue::BuiltIn().players();
  return std::ranges::find(players, clip, &PlayerRow::name) != players.end();
}

}  // namespace

// world() goes through app_, so app_ must stay declared before mixer_. Without keep_sound no
// output is opened, and the null mixer_ turns MixUntil() into a no-op.
Replay::Replay(const ReplayOptions& options)
    : app_(options.app),
      keep_trace_(options.keep_trace),
      mixer_(options.keep_sound ? &world().audio().OpenOutput() : nullptr) {}

void Replay::Play(std::string_view script, const TakeShot& take_shot) {
  const std::vector<Cue> cues = ParseScript(script);
  if (cues.empty()) throw std::runtime_error("the script is empty");
  // Opening the scene takes a frame, so a first cue at time 0 is then performed one frame in.
  if (world().scenes().current().empty() && cues.front().verb != Verb::kScene) Open(kFirstScene);

  for (const Cue& cue : cues) {
    // A cue whose time has already passed, as after a scene that took a frame, is performed at
    // once.
    WaitUntilTime(cue.time);
    if (ended() || cue.verb == Verb::kEnd) return;
    try {
      Perform(cue, take_shot);
    } catch (const std::runtime_error& error) {
      throw ScriptError(cue.line, error.what());
    }
    for (Waiting& waiting : after_lift_) {
      if (waiting.line == 0) waiting.line = cue.line;
    }
  }
  // With no `end`, the last line still gets the frames that a tap needs.
  WaitUntilTime(time() + 2 * kFrameSeconds);
}

void Replay::Perform(const Cue& cue, const TakeShot& take_shot) {
  switch (cue.verb) {
    case Verb::kScene:
      return Open(cue.name);
    case Verb::kTap:
      return Tap(cue.name);
    case Verb::kPress:
      return Press(cue.name);
    case Verb::kSlide:
      return Slide(cue.name, cue.value);
    case Verb::kHitch:
      return Hitch(cue.value);
    case Verb::kLift:
      return Lift();
    case Verb::kTouch:
      return Touch(cue.finger, cue.point);
    case Verb::kKey:
      return world().input().PostKey(cue.key, cue.down);
    case Verb::kShot:
      if (!take_shot) throw std::runtime_error("this replay cannot draw");
      return take_shot(cue.name);
    // Play() returns before it would perform this one; the case keeps the switch complete.
    case Verb::kEnd:
      return;
  }
}

// The time is read before the world moves on, as a row carries the start of its frame. Touches
// posted earlier have landed by the end of the step, so landing_ is cleared; Land() must come
// after that, because what it posts belongs to the next frame.
void Replay::Step() {
  const double frame_time = time();
  world().Step();
  MixUntil(world().audio().now());
  if (keep_trace_) trace_.push_back(Observe(frame_time));
  landing_.clear();
  Land();
}

// The tolerance keeps a clock that is a rounding error short of the target from costing an extra
// frame.
void Replay::WaitUntilTime(double seconds) {
  while (time() + kTimeTolerance < seconds && !ended()) Step();
}

void Replay::Open(std::string_view scene) {
  if (!world().scenes().Has(scene)) {
    throw std::runtime_error(fmt::format("no scene is named \"{}\"; the scenes are {}", scene,
                                         fmt::join(world().scenes().Names(), ", ")));
  }
  world().scenes().Load(scene);
  Step();
}

// The widget is found and its point worked out before anything is posted, so a tap that fails
// leaves no finger down.
void Replay::Tap(std::string_view widget) {
  world().input().PostTouch(kTapFinger, Reach(FindWidget<Widget>(world(), widget, "widget")));
  world().input().PostLift(kTapFinger);
}

// Calls the button directly, with no finger and no Reach(), so the handlers run now and not in the
// next frame.
void Replay::Press(std::string_view button) {
  Button& found = FindWidget<Button>(world(), button, "button");
  Guarded(button, [&] { found.Press(); });
}

void Replay::Slide(std::string_view slider, float value) {
  const Slider& found = FindWidget<Slider>(world(), slider, "slider");
  if (value < found.min() || value > found.max()) {
    throw std::runtime_error(
        fmt::format("\"{}\" runs from {} to {}", slider, found.min(), found.max()));
  }
  // Until then the slider is held by a finger that is about to rise, which may be this one.
  if (!lifting_.empty()) {
    // The name is copied, since the view may be gone by the time this runs. Slide() then starts
    // afresh and looks the slider up again.
    return WaitForLift([this, name = std::string(slider), value] { Slide(name, value); });
  }
  // The first slider gets finger 101, the second 102. A slider that already has a finger keeps it,
  // as emplace() leaves an existing entry alone.
  const auto finger =
      slider_fingers_.emplace(slider, kFirstSliderFinger + std::ssize(slider_fingers_)).first;
  if (!found.held()) {
    Reach(found);
    // It may still be down where the last scene had its slider. A finger still on its way down
    // takes the slider when it lands, and a lift now would raise it again in the next frame.
    if (IsDown(finger->second)) world().input().PostLift(finger->second);
  }
  PostTouch(finger->second, found.PointAt(value));
}

void Replay::Touch(FingerId finger, Vec2 point) {
  if (lifting_.empty()) return PostTouch(finger, point);
  WaitForLift([this, finger, point] { Touch(finger, point); });
}

// Fingers that are down and fingers posted but not yet landed both have to rise. One touched and
// lifted in the same frame lands in the next and rises in the one after, and only then may waiting
// touches follow. A finger listed twice does no harm, as Land() removes both entries together.
void Replay::Lift() {
  world().input().PostLiftAll();
  slider_fingers_.clear();
  for (const motorhum::Touch& touch : world().input().touches()) {
    if (touch.phase != TouchPhase::kEnded) lifting_.push_back(touch.finger);
  }
  lifting_.insert(lifting_.end(), landing_.begin(), landing_.end());
}

void Replay::PostTouch(FingerId finger, Vec2 point) {
  world().input().PostTouch(finger, point);
  landing_.push_back(finger);
}

// A touch that has ended may still be listed, and counts as up. The type is written
// motorhum::Touch because plain Touch is the method here.
bool Replay::IsDown(FingerId finger) {
  const auto touches = world().input().touches();
  const auto touch = std::ranges::find(touches, finger, &motorhum::Touch::finger);
  return touch != touches.end() && touch->phase != TouchPhase::kEnded;
}

void Replay::WaitForLift(std::function<void()> land) {
  after_lift_.push_back({.visit = world().scenes().visit(), .land = std::move(land)});
}

void Replay::Land() {
  std::erase_if(lifting_, [this](FingerId finger) { return !IsDown(finger); });
  if (!lifting_.empty()) return;
  // The list is emptied before it is walked, so if one touch throws, none are left to be tried
  // again in the next frame.
  for (const Waiting& waiting : std::exchange(after_lift_, {})) {
    // In the next scene it would land on whatever lies there, or find no slider of its name.
    if (waiting.visit != world().scenes().visit()) continue;
    try {
      waiting.land();
    } catch (const std::runtime_error& error) {
      if (waiting.line == 0) throw;
      throw ScriptError(waiting.line, error.what());
    }
  }
}

// The sound plays on through the delay. The frames that follow catch up, and so mix nothing.
void Replay::Hitch(double seconds) {
  // A delay of up to kMaxCatchUpSeconds is made up by later frames, and lost is 0. What exceeds it
  // is skipped, rounded to whole frames so that the clock stays on the frame grid.
  MixUntil(world().audio().now() + ToSamples(seconds));
  const double lost = std::max(0.0, seconds - kMaxCatchUpSeconds);
  world().Skip(std::round(lost * kFramesPerSecond) * kFrameSeconds);
}

std::vector<std::string> Replay::Sounding() {
  std::vector<std::string> names;
  for (const AudioSource* source : world().audio().sources()) {
    if (source->is_sounding() && IsSamplePlayer(source->clip_name())) {
      names.push_back(source->clip_name());
    }
  }
  return names;
}

bool Replay::ended() { return aborted_ || world().services().quit_requested(); }

// Counts floats, not sample times: at time 300 stereo needs 600, so with 400 already mixed only
// the last 200 are rendered. Growing sound_ may move it, so a span from sound() must not be kept
// across a frame.
void Replay::MixUntil(Samples time) {
  const std::size_t mixed = sound_.size();
  const auto wanted = static_cast<std::size_t>(time) * Mixer::kChannels;
  if (mixer_ == nullptr || wanted <= mixed) return;
  sound_.resize(wanted);
  mixer_->Render(std::span(sound_).subspan(mixed));
}

TraceRow Replay::Observe(double frame_time) {
  TraceRow row{
      .time = frame_time, .scene = std::string(world().scenes().current()), .playing = Sounding()};
  // With no probe the engine stays empty, and the trace leaves its columns blank.
  if (const EngineProbe* probe = app_.run().probe) {
    row.engine = {.itrate = Code(probe->engine().itrate),
                  .rpm1 = probe->engine().rpm1,
                  .gear = probe->engine().gear,
                  .set = probe->sound_set(),
                  .throttle = probe->throttle_position()};
  }
  return row;
}

}  // namespace motorhum
