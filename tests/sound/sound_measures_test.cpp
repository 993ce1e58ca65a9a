// The measurements must be able to fail: each is shown the fault that it is for.
#include "support/sound_measures.h"

#include <gtest/gtest.h>

namespace motorhum::measure {
namespace {

// Three cosines that all peak at phase zero, so each cycle begins at 0.18.
std::vector<float> Hum(double hertz, double seconds) {
  std::vector<float> hum(seconds * kRate);
  for (std::size_t i = 0; i < hum.size(); ++i) {
    const double phase = 2 * std::numbers::pi * hertz * i / kRate;
    hum[i] = 0.1 * std::cos(phase) + 0.05 * std::cos(2 * phase) + 0.03 * std::cos(3 * phase);
  }
  return hum;
}

TEST(SoundMeasures, PitchIsReadInSemitonesAndOnlyWhereTheSpeedIsSteady) {
  // At two firings a turn, 3000 rpm is 100 Hz. With steps of 0.1 s the speed starts to climb at
  // 0.5 s, so no reading may come from there or later.
  const std::vector<int> rpm = {3000, 3000, 3000, 3000, 3000, 3000, 4000, 5000, 6000, 7000};
  for (const double shift : {-3.0, 0.0, 1.5}) {
    const auto pitches = PitchAlong(Hum(100 * std::exp2(shift / 12), 1), rpm, 0.1, 2);
    ASSERT_FALSE(pitches.empty());
    EXPECT_LT(pitches.back().time, 0.5);
    for (const Pitch& pitch : pitches) EXPECT_NEAR(pitch.semitones, shift, 0.2);
  }
}

TEST(SoundMeasures, AHoleAndItsClickAreFound) {
  std::vector<float> sound = Hum(100, 1);
  EXPECT_LT(LongestSilence(sound).seconds, 0.002);
  EXPECT_LT(ClickAt(sound, 0.5), 1.1);

  // At 44100 samples a second this blanks 0.5 to 0.8 s. The hum has just finished 50 cycles, so it
  // drops from its peak to zero, which is the click.
  std::fill(sound.begin() + 22050, sound.begin() + 35280, 0.F);
  EXPECT_NEAR(LongestSilence(sound).from, 0.5, 0.001);
  EXPECT_NEAR(LongestSilence(sound).seconds, 0.3, 0.001);
  EXPECT_GT(ClickAt(sound, 0.5), 2);
}

TEST(SoundMeasures, ALoopOfBrokenCyclesHasASeam) {
  EXPECT_LT(SeamOf(Hum(100, 1)), 1.1);
  // After one second 100.3 cycles have run, so the end does not meet the start.
  EXPECT_GT(SeamOf(Hum(100.3, 1)), 2);
}

}  // namespace
}  // namespace motorhum::measure
