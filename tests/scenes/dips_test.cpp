// A burst of short, small pushes of the throttle, on every sound set of every vehicle scene: each
// push starts a rise, and each fades the idle out under it. The engine runs all the while, so it is
// never heard to fall silent for longer than a fade.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/drive.h"
#include "support/sound_measures.h"
#include "support/vehicle_scenes.h"

namespace motorhum {
namespace {

constexpr double kLongestSilence = 0.25;
constexpr int kMostSets = 3;

// A throttle held part of the way open and let go for a frame or two every few frames, for ten
// seconds. Each dip lets the rise go, and the throttle coming back starts another, so the engine
// never gets back to its idle until the last.
void Dip(Drive& drive, std::mt19937& random) {
  const float top = drive.ThrottleTop();
  for (const double end = drive.time() + 10; drive.time() < end;) {
    drive.Slide("throttle", top * static_cast<float>(10 + random() % 41) / 100);
    for (unsigned frame = 2 + random() % 5; frame > 0; --frame) drive.Step();
    drive.Slide("throttle", 0);
    if (random() % 2 == 0) drive.Step();
  }
  drive.Lift();
}

class Dips : public testing::TestWithParam<std::string> {};

TEST_P(Dips, NeverSilenceARunningEngine) {
  for (int set = 0; set < kMostSets; ++set) {
    Drive drive(GetParam());
    drive.Wait(0.1);
    if (drive.app().run().probe == nullptr) GTEST_SKIP() << "the scene has no engine";
    const std::string button = "set-" + std::to_string(set);
    if (set > 0 && drive.world().ui().Find(button) == nullptr) return;
    SCOPED_TRACE(button);
    if (drive.probe().sound_set() != set) drive.Press(button);
    drive.StartEngine();
    drive.Wait(1);

    std::mt19937 random(set + 1);
    const double from = drive.time();
    Dip(drive, random);
    ASSERT_TRUE(drive.WaitFor(SoundState::kIdle));
    // The idle comes back from where it is: it never sounds at once and then fades in.
    for (float last = drive.IdleVolume(); drive.Holds(SoundState::kIdle, kFrameSeconds);) {
      const float volume = drive.IdleVolume();
      if (volume == 1 && last == 1) break;
      EXPECT_GE(volume, last) << "at " << drive.time() << " s";
      last = volume;
    }
    drive.Wait(1.5);
    const std::vector<float> left = drive.LeftChannel();
    const measure::Silence silence =
        measure::LongestSilence(measure::Between(left, from, drive.time()));
    EXPECT_LE(silence.seconds, kLongestSilence) << "from " << from + silence.from << " s";
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, Dips, testing::ValuesIn(VehicleScenes()), TagOf);

}  // namespace
}  // namespace motorhum
