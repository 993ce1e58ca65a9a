// A whole frame of a running scene at 1280 x 720, controls included. The CPU time is that of all of
// GL's threads.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "platform/render/gl_context.h"
#include "platform/render/renderer.h"
#include "replay/replay.h"

namespace motorhum {
namespace {

void Draw(benchmark::State& state, const char* tag, const char* place) {
  Replay replay({.keep_trace = false, .keep_sound = false});
  replay.Play(fmt::format(
      "0 scene MotorhumScene-{}\n0.1 press {}\n0.2 tap key\n0.3 tap start\n5 end", tag, place));
  const GlContext context;
  Renderer renderer(replay.world(), Renderer::Pictures::kAllAtOnce);
  const RenderTarget target({1280, 720}, {});
  const auto draw = [&] {
    renderer.Draw(target.surface());
    FinishDrawing();
  };
  draw();  // compiles the shaders
  for ([[maybe_unused]] auto frame : state) draw();
}

void InMilliseconds(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

// The Huracan has the most triangles; a bike fills the most pixels.
BENCHMARK_CAPTURE(Draw, Huracan_garage, "S1000RR", "garage")->Apply(InMilliseconds);
BENCHMARK_CAPTURE(Draw, Huracan_road, "S1000RR", "road")->Apply(InMilliseconds);
BENCHMARK_CAPTURE(Draw, Huracan_tunnel, "S1000RR", "tunnel")->Apply(InMilliseconds);
BENCHMARK_CAPTURE(Draw, ZX10_garage, "ZX10", "garage")->Apply(InMilliseconds);
BENCHMARK_CAPTURE(Draw, ZX10_tunnel, "ZX10", "tunnel")->Apply(InMilliseconds);
BENCHMARK_CAPTURE(Draw, Drag_road, "Drag", "road")->Apply(InMilliseconds);

}  // namespace
}  // namespace motorhum
