/*
 * Drives audio sources through an AudioRig and judges them by the samples recorded in left and
 * right. Run moves frames and device on together, while world.Step and Render called apart make
 * their clocks disagree. A recording is read only after the time it covers has been run.
 */
#include <functional>
#include <random>

#include <gtest/gtest.h>

#include "platform/audio/audio_rig.h"

namespace motorhum {
namespace {

constexpr int kDeviceBuffer = 256;

// testing::Test has a private Run of its own, so the bare name would be ambiguous without the
// using declaration.
struct Mix : testing::Test, AudioRig {
  using AudioRig::Run;
};

Clip Noise(Samples length) {
  // Default-seeded, so equal lengths give equal noise and the levels of separate rigs can be
  // compared.
  std::minstd_rand random;
  std::uniform_real_distribution<float> level(-0.1F, 0.1F);
  LowPass darken;
  darken.SetCutoff(2000);
  std::vector<float> samples(length);
  for (float& sample : samples) sample = darken.Filter(level(random));
  return Clip(std::move(samples));
}

TEST_F(Mix, NeverSteps) {
  std::vector<float> square(kSampleRate / 5, 0.5F);
  std::fill(square.begin() + std::ssize(square) / 2, square.end(), -0.5F);
  AudioSource& source = Add(Clip(square));
  const std::function<void()> changes[] = {
      [&] { source.Play(); },
      [&] { source.set_volume(0); },
      [&] { source.set_volume(1); },
      [&] { source.set_position(0.1F); },
      [&] { source.set_low_pass_cutoff(500); },
      [&] { world.audio().set_listener_volume(0); },
      [&] { world.audio().set_listener_volume(1); },
      [&] { source.Stop(); },
      [&] { source.set_position(0.19F), source.Play(); },
  };
  // One change a frame, in this order: the checks below find a change by its frame, such as the
  // second, volume 0, at 2 * kFrame - 1.
  for (const auto& change : changes) {
    change();
    Run(1);
  }
  EXPECT_EQ(left[2 * kFrame - 1], 0);
  EXPECT_EQ(left[6 * kFrame - 1], 0);
  EXPECT_NEAR(left[7 * kFrame - 1], -0.5, 1e-4);
  // Going from 0.5 to -0.5 in one sample would differ by 1; at 0.01 a sample it takes about 100.
  for (std::size_t i = 1; i < left.size(); ++i) ASSERT_NEAR(left[i], left[i - 1], 0.01) << i;
}

TEST_F(Mix, KeepsStereoApartAndStaysUnderFullScale) {
  Add(Clip({0.25F, -0.5F}, 2), true).Play();
  Run(1);
  EXPECT_EQ(left.back(), 0.25F);
  EXPECT_EQ(right.back(), -0.5F);

  AudioSource* loud[] = {&Add(Sine(100, 1)), &Add(Sine(150, 1)), &Add(Sine(200, 1))};
  for (AudioSource* source : loud) source->Play();
  Run(120);
  // The sines can add up to 3, and the looping pair pushes the left up by 0.25 and the right down
  // by 0.5.
  EXPECT_GT(std::ranges::min(right), -1);
  EXPECT_LT(std::ranges::max(left), 1);
  EXPECT_EQ(left.back(), 0.25F) << "the limiter lets go";
}

TEST(LowPassFilter, FallsByTwelveDecibelsAnOctaveAboveItsCutoff) {
  // 2000 Hz is two octaves above 500, so it falls by 2 * 12 = 24 dB. The -9 below is the RMS level
  // of a sine of amplitude 0.5.
  for (const auto& [hertz, decibels] : {std::pair{100, 0}, {500, -3}, {2000, -24}}) {
    AudioRig rig;
    AudioSource& source = rig.Add(Sine(hertz, 0.5F));
    source.set_low_pass_cutoff(500);
    source.Play();
    rig.Run(30);
    EXPECT_NEAR(rig.Decibels(0.1, 0.5), -9 + decibels, 0.4) << hertz;
  }
}

TEST(Room, IsAbsentOnTheRoadLastsASecondInTheGarageAndIsWetterInTheTunnel) {
  AudioRig road, garage, tunnel;
  for (const auto& [rig, mix] : {std::pair{&road, 0.F}, {&garage, 1.03F}, {&tunnel, 1.1F}}) {
    AudioSource& source = rig->Add(Noise(kSampleRate));
    source.set_reverb_mix(mix);
    source.Play();
    rig->Run(120);
  }
  // FirstAbove gives the recording's length when it finds nothing, so this asks for silence after
  // the one-second clip.
  EXPECT_EQ(road.FirstAbove(0, kSampleRate), std::ssize(road.left));
  EXPECT_NEAR(garage.Decibels(1, 1.05) - road.Decibels(0, 1), -12, 2);
  // The windows lie 0.5 s apart, so 30 dB between them is 60 dB a second.
  EXPECT_NEAR(garage.Decibels(1.55, 1.65) - garage.Decibels(1.05, 1.15), -30, 5);
  EXPECT_NEAR(tunnel.Decibels(1, 1.5) - garage.Decibels(1, 1.5), 7, 0.1);
}

// The frames come by one clock and the device's buffers by another.
TEST(Device, SoundsEachFrameInTimeWhateverTheDriftAndJitter) {
  for (const double pace : {0.99, 1.0, 1.01}) {
    AudioRig rig;
    AudioSource& source = rig.Add(Level(0.5F, 400));
    std::minstd_rand jitter;
    std::vector<Samples> submitted;
    for (int frame = 0; frame < 600; ++frame) {
      // At 0.99 the frames gain 1% on the device, 6 frames in 600; jitter adds 0 to 43 samples.
      const Samples now = std::lround(frame * kFrame * pace) + jitter() % 44;
      while (std::ssize(rig.left) <= now) rig.Render(kDeviceBuffer);
      if (frame % 7 == 0) source.Play(), submitted.push_back(now);
      rig.world.Step();
    }
    for (const Samples now : submitted) {
      // With the wait for the frame itself, 8.3 ms is what there is to spare of 25.
      ASSERT_LE(ToSeconds(rig.FirstAbove(0, now) - now), 0.0083) << pace << " at " << now;
    }
  }
}

TEST(Device, KeepsTheSpacingOfFramesThatArriveTogether) {
  AudioRig rig;
  rig.Add(Level(0.1F)).Play();
  rig.world.Step();
  rig.world.Step();
  rig.Add(Level(0.1F)).Play();
  rig.world.Step();
  for (int buffer = 0; buffer < 10; ++buffer) rig.Render(kDeviceBuffer);
  // Two levels of 0.1 pass 0.1001 only where they overlap, which begins at the second clip's
  // start.
  EXPECT_EQ(rig.FirstAbove(0.1001F) - rig.FirstAbove(0), 2 * kFrame);
}

TEST_F(Mix, KeepsTheStartsOfOneFrameApartThroughAHitchAndCarriesNoBacklogOutOfIt) {
  Add(Level(0.1F)).Play();
  Add(Level(0.1F)).PlayScheduled(clock() + 0.5);
  Run(2);
  Render(15 * kFrame);
  for (int frame = 0; frame < 15; ++frame) world.Step();
  Run(1);

  const Samples pressed = std::ssize(left);
  AudioSource& answer = Add(Level(0.1F, kFrame));
  answer.Play();
  Run(20);
  EXPECT_LT(FirstAbove(0.1001F) - pressed, kDeviceBuffer);
  // Searching from two frames after the press skips the one-frame answer and finds the scheduled
  // start, 0.5 * 44100 = 22050, unmoved by the hitch.
  EXPECT_EQ(FirstAbove(0.1001F, pressed + 2 * kFrame), 22050);
}

TEST_F(Mix, RejoinsTheClockAfterTheDeviceHasStalled) {
  AudioSource& source = Add(Ruler(), true);
  Run(1);
  for (int frame = 0; frame < 200; ++frame) {
    if (frame == 100) source.Play();
    world.Step();
  }
  Run(3);
  EXPECT_NEAR(RulerPosition(left.back()), ToSamples(source.position()), kDeviceBuffer);
}

}  // namespace
}  // namespace motorhum
