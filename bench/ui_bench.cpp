// The cost of the canvas alone, on the fullest screen of the menu.

#include <benchmark/benchmark.h>

#include "platform/render/gl_context.h"
#include "platform/render/ui_renderer.h"
#include "platform/ui/widget.h"
#include "scenes/app.h"

namespace motorhum {
namespace {

void OpenCarList(World& world) {
  world.scenes().Load("MainMenu 1");
  for (int frame = 0; frame < 2 * kFramesPerSecond; ++frame) {
    if (frame == kFramesPerSecond) dynamic_cast<Button&>(*world.ui().Find("cars")).Press();
    world.Step();
  }
}

// A frame's hit test and colour fades, with the mouse on a card.
void UiStep(benchmark::State& state) {
  App app;
  World& world = app.world();
  OpenCarList(world);
  world.input().PostHover(Vec2{700, 260});
  for ([[maybe_unused]] auto iteration : state) world.ui().Step(world.input(), kFrameSeconds);
}
BENCHMARK(UiStep)->Unit(benchmark::kMicrosecond);

// At 1920 x 1080, until the pixels are there.
void UiDraw(benchmark::State& state) {
  App app;
  OpenCarList(app.world());
  const GlContext context;
  UiRenderer renderer;
  const RenderTarget target({1920, 1080}, {});
  const Surface one_pixel{target.surface().framebuffer, {1, 1}};
  for ([[maybe_unused]] auto iteration : state) {
    renderer.Draw(app.world().ui(), target.surface());
    benchmark::DoNotOptimize(one_pixel.Read());
  }
}
BENCHMARK(UiDraw)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(0.5)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
}  // namespace motorhum
