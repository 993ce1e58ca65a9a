// From a throttle event to the first changed sample handed to the device, for every vehicle.
//
// Two runs are the same but for the event, and the first sample in which they differ is the answer
// to it. The logic and the mixer are the real ones; the frame clock and the device's callbacks are
// simulated, and tried at every phase to each other, so the figure holds while frames are on time.

#include <algorithm>
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "platform/audio/mixer.h"
#include "platform/host/audio_device.h"
#include "replay/replay.h"
#include "scenes/vehicle/vehicles.h"

namespace motorhum {
namespace {

constexpr Samples kBuffer = AudioDevice::kBufferFrames;
constexpr Samples kPhaseStep = kBuffer / 8;
constexpr Samples kFrame = kSampleRate / kFramesPerSecond;
constexpr int kFramesAround = 30;
constexpr float kLeastChange = 1.F / 32768;

double Milliseconds(Samples samples) { return 1000.0 * samples / kSampleRate; }

// The sound of an idling engine whose throttle is set in frame kFramesAround. The device asks for
// its first buffer `phase` after frame 0.
std::vector<float> Listen(const Vehicle& vehicle, float throttle, Samples phase) {
  Replay replay({.keep_trace = false, .keep_sound = false});
  replay.Play(fmt::format("0 scene {}\n0.1 tap key\n0.2 end", vehicle.SceneName()));
  // A cold CB400 takes more than one try.
  while (replay.app().run().probe->engine().istartfromtouch != StartRequest::kRunning) {
    replay.Tap("start");
    replay.WaitUntilTime(replay.time() + 0.1);
  }
  replay.WaitUntilTime(10);
  Mixer& mixer = replay.world().audio().OpenOutput();
  std::vector<float> sound;
  Samples callback = phase;
  for (int frame = 0; frame < 2 * kFramesAround; ++frame) {
    if (frame == kFramesAround && throttle > 0) replay.Slide("throttle", throttle);
    replay.world().Step();
    for (; callback < (frame + 1) * kFrame; callback += kBuffer) {
      sound.resize(sound.size() + kBuffer * Mixer::kChannels);
      mixer.Render(std::span(sound).last(kBuffer * Mixer::kChannels));
    }
  }
  return sound;
}

// From the frame that reads the event to the callback that hands over the first changed sample.
Samples FrameToDevice(const Vehicle& vehicle, float throttle, Samples phase) {
  const std::vector<float> idle = Listen(vehicle, 0, phase);
  const std::vector<float> revved = Listen(vehicle, throttle, phase);
  const auto alike = [](float a, float b) { return std::abs(a - b) < kLeastChange; };
  const Samples changed =
      (std::ranges::mismatch(idle, revved, alike).in1 - idle.begin()) / Mixer::kChannels;
  return phase + changed / kBuffer * kBuffer - kFramesAround * kFrame;
}

void ThrottleToSound(benchmark::State& state) {
  std::vector<double> delays;
  for ([[maybe_unused]] auto each : state) {
    for (const Vehicle& vehicle : AllVehicles()) {
      for (Samples phase = 0; phase < kBuffer; phase += kPhaseStep) {
        const double delay = Milliseconds(FrameToDevice(vehicle, state.range(0), phase));
        if (delays.empty() || delay > std::ranges::max(delays)) {
          state.SetLabel(fmt::format("slowest: {}", vehicle.tag));
        }
        delays.push_back(delay);
      }
    }
  }
  std::ranges::sort(delays);
  // An event may come at any time in the frame before the one that reads it.
  state.counters["worst_event_to_frame_ms"] = Milliseconds(kFrame);
  state.counters["worst_frame_to_device_ms"] = delays.back();
  state.counters["worst_ms"] = Milliseconds(kFrame) + delays.back();
  state.counters["typical_ms"] = Milliseconds(kFrame) / 2 + delays[delays.size() / 2];
}
BENCHMARK(ThrottleToSound)->Arg(40)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace motorhum
