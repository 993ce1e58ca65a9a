/*
 * Drives one scene through a Replay with random actions until the time is up or something throws.
 * Play alternates bursts of Act with CheckRecovery, which lets go of everything and then demands
 * an idle, a rev, a stop and silence. Wait and Expect advance through Frame, which checks the log,
 * the engine speed and the sound after its step. Failures are thrown as std::runtime_error and
 * become Play's report, along with the latest notes. The choices made here all draw from random_,
 * so an added or reordered draw changes what a seed plays.
 */
#include "monkey/monkey.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "platform/ui/canvas_view.h"
#include "platform/ui/slider.h"

namespace motorhum {
namespace {

constexpr int kHighestRpm = 16000;
// Half a second.
constexpr int kLongestSilenceFrames = kFramesPerSecond / 2;
constexpr std::size_t kNotesKept = 25;
constexpr std::string_view kNeverRevs = "MotorhumScene-HuracanPartial";

// "gear-up" stands here twice, so it comes up in 2 draws of 10 and "gear-down" in 1, which lets
// the gears climb.
constexpr std::string_view kDrivingButtons[] = {"gear-up", "gear-up", "gear-down", "launch",
                                                "set-0",   "set-1",   "set-2",     "sport",
                                                "start",   "key"};

bool Idles(SoundState state) {
  return state == SoundState::kIdle || state == SoundState::kGearIdle;
}

}  // namespace

// The order of the members matters: capture_ writes to error_ and so comes after it, and it comes
// before replay_ to catch what is logged while the app is being built.
Monkey::Monkey(std::string scene, std::uint64_t seed)
    : scene_(std::move(scene)),
      random_(seed),
      capture_([this](log::Level level, std::string_view line) {
        // Only the first error is kept; Frame throws it after its next step.
        if (level == log::Level::kError && error_.empty()) error_ = line;
      }),
      replay_({.app = {.world = {.seed = seed}}, .keep_trace = false, .keep_sound = false}) {}

std::optional<std::string> Monkey::Play(double seconds) {
  try {
    replay_.Open(scene_);
    // The time is looked at between rounds only, so a run may overshoot by a burst and its
    // recovery.
    while (replay_.time() < seconds) {
      for (int actions = random_.Range(5, 80); actions > 0; --actions) Act();
      CheckRecovery();
      if (replay_.world().scenes().current() != scene_) replay_.Open(scene_);
    }
  } catch (const std::runtime_error& failure) {
    return fmt::format("{} at {:.2f} s in {}, after\n  {}", failure.what(), replay_.time(),
                       replay_.world().scenes().current(), fmt::join(notes_, "\n  "));
  }
  return std::nullopt;
}

void Monkey::Act() {
  Input& input = replay_.world().input();
  // Each limit less the one before it is a share in percent: the driving buttons get 74 - 60 = 14.
  // A lot of 70 fails the test for 60, passes that for 74 and presses one of them.
  const int lot = random_.Range(0, 100);
  if (lot < 35) {
    WorkASlider();
  } else if (lot < 50) {
    Note("lift");
    replay_.Lift();
  } else if (lot < 60) {
    GetTheEngineGoing();
  } else if (lot < 74) {
    Press(kDrivingButtons[random_.Range(0, std::ssize(kDrivingButtons))]);
  } else if (lot < 86) {
    TapSomething();
  } else if (lot < 92) {
    MoveAFinger();
  } else if (lot < 96) {
    const int key = random_.Range(0, static_cast<int>(Key::kDown) + 1);
    Note(fmt::format("key {}", key));
    // Down or up by even chance, so a release may come without its press and a key may stay down.
    input.PostKey(static_cast<Key>(key), Chance(0.5F));
  } else if (lot < 99) {
    Note("hitch");
    replay_.Hitch(random_.Range(0.05F, 2.F));
  } else if (Chance(0.5F)) {
    Note("focus lost");
    input.PostFocusLost();
  } else {
    Note("leave and come back");
    Press("back");
    Wait(0.1);
    replay_.Open(scene_);
  }
  // Mostly a few frames, where the races are; now and then long enough for a clip to end.
  Wait(Chance(0.2F) ? random_.Range(0.F, 4.F) : random_.Range(0.F, 0.25F));
}

void Monkey::TapSomething() {
  Button* button = Any<Button>();
  if (!button) return;
  const std::string name = button->object().name();
  if (Chance(0.3F)) return Press(name);
  // Touch and lift are posted with no frame between them, the shortest tap there is. The finger
  // may be one that MoveAFinger left down.
  if (const auto point = replay_.world().ui().TapPoint(*button)) {
    Note("tap " + name);
    const FingerId finger = random_.Range(0, 3);
    replay_.world().input().PostTouch(finger, *point);
    replay_.world().input().PostLift(finger);
  }
}

void Monkey::WorkASlider() {
  const Slider* chosen = Chance(0.8F) ? Named<Slider>("throttle") : Any<Slider>();
  // A slider already held may go on without a point to tap; another must have one.
  if (!chosen || !(chosen->held() || replay_.world().ui().TapPoint(*chosen))) return;
  const std::string name = chosen->object().name();
  const float from = chosen->value();
  // The draw reaches past both ends and is clamped, so the ends come up often: the minimum in 0.2
  // / 1.5, about 13%, the maximum in 0.3 / 1.5, or 20%.
  const float to =
      std::lerp(chosen->min(), chosen->max(), std::clamp(random_.Range(-0.2F, 1.3F), 0.F, 1.F));
  const int frames = Chance(0.5F) ? 1 : random_.Range(2, 90);
  Note(fmt::format("slide {} to {:.1f} in {} frames", name, to, frames));
  for (int frame = 1; frame <= frames; ++frame) {
    const Slider* slider = Named<Slider>(name);  // the scene may change under the finger
    if (!slider) return;
    const float value = std::lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames));
    // Fingers of their own, apart from the low numbers used elsewhere, let the throttle be held
    // while another slider moves. No lift follows here, so the finger stays down.
    replay_.world().input().PostTouch(name == "throttle" ? 10 : 11, slider->PointAt(value));
    Frame();
  }
}

void Monkey::MoveAFinger() {
  Input& input = replay_.world().input();
  const FingerId finger = random_.Range(0, 3);
  Vec2 point{random_.Range(0.F, kCanvasSize.x), random_.Range(0.F, kCanvasSize.y)};
  const Vec2 stride{random_.Range(-60.F, 60.F), random_.Range(-30.F, 30.F)};
  Note(fmt::format("finger {} from {:.0f} {:.0f}", finger, point.x, point.y));
  // Nothing keeps the point on the canvas, so a finger may wander off its edge.
  for (int frames = random_.Range(1, 20); frames > 0; --frames, point += stride) {
    input.PostTouch(finger, point);
    Frame();
  }
  if (Chance(0.7F)) input.PostLift(finger);
  if (Chance(0.2F)) input.PostWheel(random_.Range(-3.F, 3.F));
}

void Monkey::GetTheEngineGoing() {
  if (!engine() || engine()->itrate != SoundState::kOff) return;
  // The first pass presses start alone; the second presses the key first, unless a start is
  // already under way by then.
  for (const bool turn_key : {false, true}) {
    if (!engine() || engine()->istartfromtouch != StartRequest::kStopped) return;
    if (turn_key) Press("key");
    Frame();
    Press("start");
    Frame();
  }
}

void Monkey::CheckRecovery() {
  Note("let go of everything");
  replay_.world().input().PostFocusLost();
  Wait(0.1);
  // Set writes the slider's value directly, without a finger.
  Set("throttle", 0);
  Set("clutch", 1);
  Wait(4);  // the longest starter
  if (!engine()) return;

  // An engine that the burst left off skips to the check for silence.
  if (engine()->itrate != SoundState::kOff) {
    Expect("no audible idle", 30, [&] {
      return Idles(engine()->itrate) &&
             std::ranges::any_of(replay_.Sounding(), [](const auto& name) {
               return name.find("Idling") != std::string::npos;
             });
    });
    while (engine()->gear > 0) Press("gear-down");
    if (replay_.world().scenes().current() != kNeverRevs) {
      Wait(2);  // the throttle may have yet to come alive
      Set("throttle", 1);
      // An engine that idles at 1000 rpm must pass 1500.
      Expect("no rev", 5, [&] { return engine()->rpm1 > engine()->rpmidling + 500; });
      Set("throttle", 0);
    }
    // The space key starts an engine whose key is off, and then the button cannot stop it.
    replay_.world().input().PostKey(Key::kSpace, true);
    replay_.world().input().PostKey(Key::kSpace, false);
    Expect("no stop", 0.1, [&] { return engine()->itrate == SoundState::kOff; });
  }
  Expect("no silence after the stop", 6, [&] { return replay_.Sounding().empty(); });
  Set("clutch", 0);
}

void Monkey::Frame() {
  replay_.Step();
  // The log callback only stores the error; thrown from here, it reaches Play.
  if (!error_.empty()) throw std::runtime_error("the error \"" + error_ + "\"");
  const EngineState* state = engine();
  if (state && (state->rpm1 < 0 || state->rpm1 > kHighestRpm)) {
    throw std::runtime_error(fmt::format("an engine speed of {}", state->rpm1));
  }
  const bool runs = state && state->itrate != SoundState::kOff;
  // Counts silent frames in a row: a sound or a stopped engine sets it back to 0, so short gaps
  // between clips pass.
  silent_frames_ = runs && replay_.Sounding().empty() ? silent_frames_ + 1 : 0;
  if (silent_frames_ > kLongestSilenceFrames) {
    throw std::runtime_error(fmt::format("a silent engine in state {}", Code(state->itrate)));
  }
}

void Monkey::Wait(double seconds) {
  const double end = replay_.time() + seconds;
  // Runs at least one frame, even for 0 seconds, so posted input gets a step.
  do {
    Frame();
  } while (replay_.time() < end);
}

void Monkey::Expect(std::string_view what, double seconds, const std::function<bool()>& condition) {
  // The condition is tested before the deadline, so one that comes true in the last frame still
  // passes. If the engine goes away, the wait ends without a failure.
  for (const double deadline = replay_.time() + seconds; engine() && !condition(); Frame()) {
    if (replay_.time() < deadline) continue;
    throw std::runtime_error(fmt::format("{} within {} s (state {}, {} rpm, sounding {})", what,
                                         seconds, Code(engine()->itrate), engine()->rpm1,
                                         fmt::join(replay_.Sounding(), " ")));
  }
}

// Null if there is none; otherwise each has the same chance.
template <typename Kind>
Kind* Monkey::Any() {
  std::vector<Kind*> widgets;
  replay_.world().root().ForEach<Kind>([&](Kind& widget) { widgets.push_back(&widget); });
  return widgets.empty() ? nullptr : widgets[random_.Range(0, std::ssize(widgets))];
}

template <typename Kind>
Kind* Monkey::Named(std::string_view name) {
  // Also null when the name belongs to another kind of widget.
  return dynamic_cast<Kind*>(replay_.world().ui().Find(name));
}

void Monkey::Press(std::string_view button) {
  if (!Named<Button>(button)) return;
  // Noted before the press, so that a report includes the press that brought the failure on.
  Note(fmt::format("press {}", button));
  replay_.Press(button);
}

void Monkey::Set(std::string_view slider, float fraction) {
  if (Slider* found = Named<Slider>(slider)) {
    // `fraction` runs from 0 at the slider's minimum to 1 at its maximum.
    found->SetValue(std::lerp(found->min(), found->max(), fraction));
  }
}

void Monkey::Note(std::string_view action) {
  // The state is the one before the action takes effect.
  const EngineProbe* probe = replay_.app().run().probe;
  const std::string state =
      probe ? fmt::format(" (state {}, {} rpm, set {})", Code(probe->engine().itrate),
                          probe->engine().rpm1, probe->sound_set())
            : "";
  notes_.push_back(fmt::format("{:.2f} {}{}", replay_.time(), action, state));
  // The 26th note pushes out the oldest.
  if (notes_.size() > kNotesKept) notes_.pop_front();
}

// Null while the app has no probe. Ask again after a step instead of keeping the pointer, as the
// scene may have changed.
const EngineState* Monkey::engine() {
  const EngineProbe* probe = replay_.app().run().probe;
  return probe ? &probe->engine() : nullptr;
}

}  // namespace motorhum
