// What changing the scene costs, in time and in memory, with GL drawing at the window's first size.

#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include "platform/render/screenshots.h"
#include "replay/replay.h"
#include "scenes/vehicle/vehicles.h"

namespace motorhum {
namespace {

constexpr Size kWindow{1280, 720};
constexpr double kMegabyte = 1e6;

// From the menu to the end of the scene's first drawn frame, in a run that has seen no other.
// The CPU time is the main thread's.
void SceneLoad(benchmark::State& state) {
  const Vehicle& vehicle = AllVehicles()[state.range(0)];
  state.SetLabel(std::string(vehicle.tag));
  Replay replay({.keep_trace = false, .keep_sound = false});
  Screenshots screen(replay.world(), kWindow);
  replay.Open("MainMenu 1");
  screen.Take();
  for ([[maybe_unused]] auto each : state) {
    replay.Open(vehicle.SceneName());
    screen.Take();
  }
}
BENCHMARK(SceneLoad)
    ->DenseRange(0, static_cast<int>(AllVehicles().size()) - 1)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// "VmRSS:" is the resident memory, and "VmHWM:" its peak.
double StatusMegabytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string word; status >> word && word != field;) {
  }
  double kibibytes = 0;
  status >> kibibytes;
  return kibibytes * 1024 / kMegabyte;
}

double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

// Laps of all the scenes, each drawn and left with its engine starting. The first lap fills the
// caches; memory is compared between the end of that one and the end of the last. The peak is that
// of the process, so run this one alone.
void SceneChanges(benchmark::State& state) {
  Replay replay({.keep_trace = false, .keep_sound = false});
  World& world = replay.world();
  Screenshots screen(world, kWindow);
  const std::vector<std::string> scenes = world.scenes().Names();
  const auto lap = [&] {
    for (const std::string& scene : scenes) {
      replay.Open(scene);
      screen.Take();
      for (const char* button : {"key", "start"}) {
        if (world.ui().Find(button) != nullptr) replay.Press(button);
        replay.WaitUntilTime(replay.time() + 0.5);
      }
    }
  };

  lap();
  state.counters["heap_before_MB"] = HeapMegabytes();
  state.counters["resident_before_MB"] = StatusMegabytes("VmRSS:");
  int changes = 0;
  for ([[maybe_unused]] auto each : state) {
    for (; changes < state.range(0); changes += static_cast<int>(scenes.size())) lap();
  }
  state.counters["peak_resident_MB"] = StatusMegabytes("VmHWM:");
  state.counters["changes"] = changes;
  state.counters["heap_after_MB"] = HeapMegabytes();
  state.counters["resident_after_MB"] = StatusMegabytes("VmRSS:");
}
BENCHMARK(SceneChanges)->Arg(500)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace motorhum
