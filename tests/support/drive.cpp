/*
 * Works the app as a finger would and runs the frames that let each action take effect. The verbs
 * call their Replay namesakes and then step; StartEngine, RiseTo and the other waits rest on
 * WaitUntil, which steps until a condition holds or time runs out. What a test reads comes from
 * the engine's probe, the world's widgets and audio sources, or the recorded sound.
 */
#include "support/drive.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/ui/slider.h"

namespace motorhum {

// The callback appends to warnings_, which is therefore declared before the capture. ADD_FAILURE
// marks the test as failed but lets it run on.
FailOnLoggedError::FailOnLoggedError()
    : capture_([this](log::Level level, std::string_view line) {
        if (level == log::Level::kWarning) warnings_.emplace_back(line);
        if (level == log::Level::kError) ADD_FAILURE() << "the app logged an error: " << line;
      }) {}

Drive::Drive(const AppOptions& options) : Replay({.app = options}) {}

Drive::Drive(std::string_view scene, const AppOptions& options) : Drive(options) { Open(scene); }

void Drive::Tap(std::string_view widget) {
  Replay::Tap(widget);
  Step();
  Step();
}

void Drive::Press(std::string_view button) {
  Replay::Press(button);
  Step();
}

void Drive::Slide(std::string_view slider, float value) {
  Replay::Slide(slider, value);
  Step();
}

void Drive::Lift() {
  Replay::Lift();
  Step();
}

void Drive::Drag(std::string_view slider, float value, double seconds) {
  const auto* found = dynamic_cast<Slider*>(world().ui().Find(slider));
  // With no such slider the target stands in for the start, and the first Slide below meets the
  // missing widget.
  const float from = found != nullptr ? found->value() : value;
  // At least one frame, so that a drag of no duration still arrives. Counting from 1 makes the
  // last step land on the value: 0 to 100 in four frames gives 25, 50, 75, 100.
  const int frames = std::max(1, static_cast<int>(std::lround(seconds * kFramesPerSecond)));
  for (int frame = 1; frame <= frames; ++frame) {
    Slide(slider, std::lerp(from, value, static_cast<float>(frame) / static_cast<float>(frames)));
  }
}

void Drive::StartEngine() {
  Tap("key");
  // A cold CB400 takes up to three tries.
  for (int tries = 0; tries < 3 && engine().istartfromtouch != StartRequest::kRunning; ++tries) {
    Tap("start");
  }
  // The state alone is not enough: an idle player must also be heard among those sounding.
  const bool idles = WaitUntil([this] {
    return engine().istart == RunPhase::kRunning && engine().itrate == SoundState::kIdle &&
           std::ranges::any_of(Sounding(), [](const std::string& player) {
             return player.find("Idling") != std::string::npos;
           });
  });
  if (!idles) throw std::runtime_error("the engine did not start");
}

void Drive::RiseTo(int rpm) {
  // Each half step runs a frame, so the throttle stays at the first setting that began a rise. An
  // engine already rising keeps its throttle untouched.
  for (float throttle = 0; engine().itrate != SoundState::kRise && throttle < 100;) {
    Slide("throttle", throttle += 0.5F);
  }
  EXPECT_TRUE(WaitUntil([&] { return engine().rpm1 >= rpm; }));
}

void Drive::ReleaseFrom(int rpm) {
  // At the limiter no player writes the speed each frame, and a shut throttle is a release.
  auto& state = const_cast<EngineState&>(engine());
  // All three fields are written before the Step, so that one frame sees them together.
  state.itrate = SoundState::kLimiter;
  state.irpm = RevMode::kRevving;
  state.rpm1 = rpm;
  Step();
}

bool Drive::WaitUntil(const std::function<bool()>& condition, double timeout) {
  // The condition is tested before any frame runs and before the deadline, so one that already
  // holds costs no time, and a timeout of 0 still tests it once.
  for (const double deadline = time() + timeout; !condition(); Step()) {
    if (time() >= deadline) return false;
  }
  return true;
}

bool Drive::WaitFor(SoundState state, double timeout) {
  return WaitUntil([&] { return engine().itrate == state; }, timeout);
}

bool Drive::Holds(SoundState state, double seconds) {
  bool held = true;
  const auto frames = static_cast<int>(std::lround(seconds * kFramesPerSecond));
  // The state is read before each step, so the one left by the last step is not judged.
  for (int frame = 0; frame < frames; ++frame, Step()) held &= engine().itrate == state;
  return held;
}

float Drive::ThrottleTop() {
  const auto* throttle = dynamic_cast<Slider*>(world().ui().Find("throttle"));
  if (throttle == nullptr) throw std::logic_error("this scene has no throttle");
  return throttle->max();
}

const EngineProbe& Drive::probe() {
  if (app().run().probe == nullptr) throw std::logic_error("this scene has no engine");
  return *app().run().probe;
}

bool Drive::IsSounding(std::string_view player) {
  return std::ranges::count(Sounding(), player) > 0;
}

float Drive::IdleVolume() {
  // Tells no idle loop at all from one that plays at volume 0.
  float loudest = -1;
  for (const AudioSource* source : world().audio().sources()) {
    if (source->is_playing() && source->clip_name().find("Idling") != std::string::npos) {
      loudest = std::max(loudest, source->volume());
    }
  }
  return loudest;
}

bool Drive::Shows(std::string_view widget) {
  const Widget* found = world().ui().Find(widget);
  return found != nullptr && world().ui().TapPoint(*found).has_value();
}

std::vector<float> Drive::LeftChannel() const {
  std::vector<float> left(sound().size() / Mixer::kChannels);
  // The channels are interleaved, so the left one is the first sample of each group.
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = sound()[Mixer::kChannels * i];
  return left;
}

double Drive::Loudness(double from, double to) const {
  const auto at = [this](double seconds) {
    return sound().begin() +
           std::clamp<Samples>(ToSamples(seconds) * Mixer::kChannels, 0, std::ssize(sound()));
  };
  // An empty range would otherwise divide by zero below.
  if (at(to) <= at(from)) throw std::logic_error("no sound was recorded between those times");
  const double energy = std::inner_product(at(from), at(to), at(from), 0.0);
  return std::sqrt(energy / static_cast<double>(at(to) - at(from)));
}

}  // namespace motorhum
