// Revs the ZX10 in real time, in the app's own main loop and drawing offscreen, while a thread
// stands in for a sound card. It lasts ten seconds, or MOTORHUM_REVVING_SECONDS.

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "platform/audio/mixer.h"
#include "platform/host/audio_device.h"
#include "platform/host/window.h"
#include "replay/replay.h"

namespace motorhum {
namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Milliseconds kPeriod{1000.0 * AudioDevice::kBufferFrames / kSampleRate};

// A card with two buffers: it asks for one as it starts to play the other, and has run dry if the
// answer takes more than a period, whether the thread woke late or mixed slowly.
void PlayLikeACard(const std::stop_token& stop, Mixer& mixer, benchmark::UserCounters& counters) {
  SDL_SetThreadPriority(SDL_THREAD_PRIORITY_TIME_CRITICAL);  // as SDL does for its audio thread
  counters["real_time_granted"] = AskForRealTime();
  const auto keep_worst = [&](const char* name, Milliseconds time) {
    counters[name].value = std::max(counters[name].value, time.count());
  };
  std::array<float, AudioDevice::kBufferFrames * Mixer::kChannels> buffer{};
  for (auto asked = Clock::now() + kPeriod; !stop.stop_requested(); asked += kPeriod) {
    std::this_thread::sleep_until(asked);
    const auto woke = Clock::now();
    mixer.Render(buffer);
    const auto done = Clock::now();

    const bool dry = done - asked > kPeriod;
    keep_worst("worst_wake_ms", woke - asked);
    keep_worst("worst_mix_ms", done - woke);
    counters["buffers"].value += 1;
    counters["underruns"].value += dry;
    counters["silent_buffers"].value += std::ranges::max(buffer) == 0;
    if (dry) asked = done - kPeriod;  // the card starts again
  }
}

void Revving(benchmark::State& state) {
  const char* wanted = std::getenv("MOTORHUM_REVVING_SECONDS");
  const std::chrono::seconds length{wanted != nullptr ? std::atoi(wanted) : 10};
  Replay replay({.keep_trace = false, .keep_sound = false});
  World& world = replay.world();
  world.preferences().SetInt("RateUsPopUpDisabled", 1);
  replay.Play("0 scene MotorhumScene-ZX10\n0.1 tap key\n0.2 tap start\n5 end");
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  Window window(world, "Revving");
  Mixer& mixer = world.audio().OpenOutput();
  world.Step();

  for ([[maybe_unused]] auto each : state) {
    const std::jthread card(PlayLikeACard, std::ref(mixer), std::ref(state.counters));
    const auto end = Clock::now() + length;
    window.Run([&] {
      const auto swing = static_cast<float>(std::sin(world.time().now));
      replay.Slide("throttle", std::clamp(120 * swing, 0.F, 100.F));
      world.Step();
      if (Clock::now() >= end) world.services().Quit();
    });
  }
}
BENCHMARK(Revving)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace motorhum
