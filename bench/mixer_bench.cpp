// One second of sound an iteration: sixty frames handed over, mixed in a device's 256-frame
// buffers.

#include <array>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/scene/world.h"

namespace motorhum {
namespace {

constexpr int kDeviceBuffer = 256;

AudioSource& AddLoopOfNoise(World& world, int number) {
  // Seeded by number, so each source has its own noise and repeats it in every run. The + 1 keeps
  // out 0, which this generator would turn into 1, the seed of the next source.
  std::minstd_rand random(number + 1);
  std::uniform_real_distribution<float> level(-0.2F, 0.2F);
  // Each loop is one sample longer than the one before it, so loops that start together do not
  // wrap at the same sample.
  std::vector<float> samples(2 * kSampleRate + number);
  for (float& sample : samples) sample = level(random);

  const std::string name = std::to_string(number);
  world.audio().clips().Register(name, Clip(std::move(samples)));
  auto& source = world.AddObject(name).Add<AudioSource>(name, true);
  source.set_low_pass_cutoff(3000 + 100.F * number);
  source.set_reverb_mix(1.03F);
  return source;
}

void MixSeconds(benchmark::State& state, World& world) {
  Mixer& mixer = world.audio().OpenOutput();
  std::array<float, kDeviceBuffer * Mixer::kChannels> buffer{};
  Samples rendered = 0;
  for ([[maybe_unused]] auto second : state) {
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
      world.Step();
      // A frame need not be a whole number of buffers. Rendering goes on until it has caught up
      // with now(), and what it does beyond that is owed by the next frame, so the count is kept
      // across iterations.
      for (; rendered < world.audio().now(); rendered += kDeviceBuffer) mixer.Render(buffer);
      benchmark::DoNotOptimize(buffer);
    }
  }
}

void SoundingVoices(benchmark::State& state) {
  World world;
  for (int i = 0; i < state.range(0); ++i) AddLoopOfNoise(world, i).Play();
  MixSeconds(state, world);
}
BENCHMARK(SoundingVoices)->Name("Mixer")->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);

// A vehicle's worth of sources: sixteen play at volume 0 and the rest are stopped.
void SilentSources(benchmark::State& state) {
  World world;
  for (int i = 0; i < state.range(0); ++i) {
    AudioSource& source = AddLoopOfNoise(world, i);
    source.set_volume(0);
    if (i < 16) source.Play();
  }
  MixSeconds(state, world);
}
BENCHMARK(SilentSources)->Name("MixerSilent")->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace motorhum
