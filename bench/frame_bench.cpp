// One logic frame of the ZX10 scene while it is revved: a rise, a blip to the limiter, and the
// falls.

#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "platform/ui/slider.h"
#include "replay/replay.h"

namespace {

thread_local long allocations = 0;

[[gnu::noinline]] void Release(void* block) { std::free(block); }

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* block = std::malloc(size)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }

namespace motorhum {
namespace {

constexpr std::string_view kStart = "0 scene MotorhumScene-ZX10\n0.1 tap key\n0.2 tap start\n3 end";
constexpr int kLapFrames = 10 * kFramesPerSecond;

float ThrottleAt(int frame) {
  const float seconds = static_cast<float>(frame % kLapFrames) / kFramesPerSecond;
  if (seconds < 2) return 20 * seconds;
  return seconds > 5 && seconds < 6.5F ? 100 : 0;
}

void Frame(benchmark::State& state) {
  Replay replay({.keep_trace = false, .keep_sound = false});
  replay.Play(kStart);
  World& world = replay.world();
  // As for a user who has revved before: a preference's first store makes room for it.
  world.preferences().SetInt("RevCounttoRate", 51);
  world.preferences().SetInt("RateUsPopUpDisabled", 1);
  auto& throttle = dynamic_cast<Slider&>(*world.ui().Find("throttle"));
  const EngineState& engine = replay.app().run().probe->engine();

  int frame = 0;
  long in_quiet_frames = 0;
  for ([[maybe_unused]] auto each : state) {
    const SoundState before = engine.itrate;
    const long allocated = allocations;
    const float position = ThrottleAt(frame++);
    const bool released = position < throttle.value();
    throttle.SetValue(position);
    world.Step();
    // A change of state starts routines, and so does the release that comes before a fall.
    if (engine.itrate == before && !released) in_quiet_frames += allocations - allocated;
  }
  state.counters["allocations_in_quiet_frames"] = static_cast<double>(in_quiet_frames);
}
BENCHMARK(Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace motorhum
