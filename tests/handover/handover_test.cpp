// The hand-over from the main thread to the audio thread. These tests have a program of their own,
// as they replace the allocator, and as the `tsan` preset builds nothing else.

#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <sndfile.hh>

#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/scene/world.h"
#include "support/temp_folder.h"

namespace {

// One counter per thread, so the main thread's heavy use of the heap never shows in the audio
// thread's count.
thread_local int heap_calls = 0;

// Frees count as well as allocations: an audio thread that dropped the last hold on a clip would
// be caught here.
[[gnu::noinline]] void Release(void* block) {
  ++heap_calls;
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++heap_calls;
  return std::malloc(size);
}
void* operator new(std::size_t size) {
  // Goes through the nothrow form, which does the counting, so a block is counted once.
  if (void* block = operator new(size, std::nothrow)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }

namespace motorhum {
namespace {

// Does all that a scene can do to its sources, at random, and replaces them as scene changes do.
class Churn {
 public:
  // Twice as many sources as a mix frame has voices, so the limit on voices is put to use too.
  static constexpr int kSources = 2 * MixFrame::kMaxVoices;

  Churn() {
    const std::vector<float> samples(4000, 0.1F);
    for (int i = 0; i < kClips; ++i) {
      // Writes short clips that are mono and stereo by turns.
      SndfileHandle(folder_.Write("clips/" + std::to_string(i) + ".wav", "").string(), SFM_WRITE,
                    SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1 + i % 2, kSampleRate)
          .write(samples.data(), std::ssize(samples));
    }
  }

  AudioSystem& audio() { return world_.audio(); }

  void Step() {
    if (world_.time().frame % 20 == 0) ChangeScene();
    for (AudioSource* source : sources_) Disturb(*source);
    world_.Step();
  }

 private:
  static constexpr int kClips = 4;

  void ChangeScene() {
    // All sources of a scene share one clip and the next scene takes another, so the old clip
    // loses all its sources at once, possibly while the audio thread is playing it.
    for (AudioSource* source : sources_) source->object().Destroy();
    sources_.clear();
    const std::string clip = std::to_string(++scenes_ % kClips);
    for (int i = 0; i < kSources; ++i) {
      sources_.push_back(&world_.AddObject("source").Add<AudioSource>(clip, i % 2 == 0));
    }
  }

  void Disturb(AudioSource& source) {
    const float share = std::uniform_real_distribution<float>()(random_);
    switch (random_() % 8) {
      case 0:
        return source.Stop();
      case 1:
        return source.set_position(share / 10);
      case 2:
        return source.set_volume(share);
      case 3:
        return source.set_reverb_mix(1.1F * share);
      case 4:
        return source.set_low_pass_cutoff(kOpenCutoff * share);
      case 5:
        return source.SetScheduledEndTime(world_.audio().clock() + share / 10);
      // Takes two of the eight numbers, so starting is twice as likely as any other change.
      default:
        return source.PlayScheduled(world_.audio().clock() + share / 50);
    }
  }

  TempFolder folder_;
  std::minstd_rand random_;
  std::vector<AudioSource*> sources_;
  int scenes_ = 0;
  // Declared last because it needs the folder's path; it is also destroyed first, while the folder
  // still exists.
  World world_{{.assets = {.made = folder_.path()}}};
};

TEST(HandOver, NeedsNoHeapOnTheAudioThreadAndFreesNoClipUnderIt) {
  Churn churn;
  Mixer& mixer = churn.audio().OpenOutput();
  // Relaxed, so that pacing the threads hides no race between them.
  std::atomic<int> buffers = 0;
  int heap_calls_in_callback = 0;
  float peak = 0;
  bool finite = true;

  std::jthread audio([&](const std::stop_token& stop) {
    std::array<float, 256 * Mixer::kChannels> buffer{};
    // Read on the audio thread itself, after it has started, so the cost of starting it is left
    // out.
    const int heap_calls_before = heap_calls;
    while (!stop.stop_requested()) {
      mixer.Render(buffer);
      for (const float sample : buffer) {
        finite &= std::isfinite(sample);
        peak = std::max(peak, std::abs(sample));
      }
      buffers.fetch_add(1, std::memory_order_relaxed);
    }
    heap_calls_in_callback = heap_calls - heap_calls_before;
  });

  const int heap_calls_before = heap_calls;
  for (int frame = 0; frame < 600; ++frame) {
    churn.Step();
    if (frame % 200 >= 100) continue;  // a burst, which overruns the ring
    // Two more buffers, not one: the first may have been under way before the Step, but the second
    // was begun after it.
    const int seen = buffers.load(std::memory_order_relaxed);
    while (buffers.load(std::memory_order_relaxed) < seen + 2) std::this_thread::yield();
  }
  audio.request_stop();
  // The callback's results are plain variables, so they may be read only after the join.
  audio.join();

  // Without this a counter that never moved would pass the next check.
  ASSERT_GT(heap_calls, heap_calls_before) << "the counter does not see the heap";
  EXPECT_EQ(heap_calls_in_callback, 0);
  EXPECT_TRUE(finite);
  // The mix must have been heard for the checks on it to mean anything.
  EXPECT_GT(peak, 0.1F);
  EXPECT_LT(peak, 1);
}

}  // namespace
}  // namespace motorhum
