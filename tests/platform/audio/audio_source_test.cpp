/*
 * Checks when a source starts, where in its clip it stands and when it falls silent, by rendered
 * samples and by its own reports. Each run steps the world and then renders a frame, so an index
 * into the left channel is a time. The fixture's clip is a ramp, whose level tells the position.
 */
#include <functional>

#include <gtest/gtest.h>

#include "platform/audio/audio_rig.h"

namespace motorhum {
namespace {

// Both bases have a Run, so the name would be ambiguous without the rig's being chosen.
struct Source : testing::Test, AudioRig {
  using AudioRig::Run;

  AudioSource& source = Add(Ruler());
};

TEST(SourceStart, GoesToTheFirstRequestOfTheFrameUntilAStop) {
  struct Case {
    const char* name;
    std::function<void(AudioSource&)> calls;
    Samples start;
  };
  // Starts are in samples: 1.2 s at 44100 Hz is 52920. When cancelled, nothing sounds and the
  // search stops at the end of the 90 frames.
  const Case cases[] = {
      {"play pair", [](auto& s) { s.Play(), s.PlayDelayed(44100); }, 0},
      {"scheduled, delayed", [](auto& s) { s.PlayScheduled(1.2), s.PlayDelayed(44100); }, 52920},
      {"delayed alone", [](auto& s) { s.PlayDelayed(44100); }, 44100},
      {"scheduled in the past", [](auto& s) { s.PlayScheduled(-3); }, 0},
      {"after a stop", [](auto& s) { s.Play(), s.Stop(), s.PlayDelayed(1001); }, 1001},
      {"cancelled", [](auto& s) { s.PlayDelayed(1001), s.Stop(); }, 90 * kFrame},
  };
  for (const Case& each : cases) {
    AudioRig rig;
    each.calls(rig.Add(Level(0.5F)));
    rig.Run(90);
    EXPECT_EQ(rig.FirstAbove(0), each.start) << each.name;
  }
}

TEST_F(Source, ReportsItsPositionFromTheClockEvenWhenSilentAndWithoutAnOutput) {
  world.audio().CloseOutput();
  const auto wait = [&](int frames) {
    while (frames-- > 0) world.Step();
  };
  source.set_volume(0);
  source.set_position(0.25F + 0.4F / kSampleRate);
  EXPECT_EQ(source.position(), 0);

  source.PlayDelayed(6 * kFrame);
  wait(3);
  EXPECT_EQ(source.position(), 0.25F);
  EXPECT_TRUE(source.is_playing());
  // That makes 21 frames, 15 of them after the delay: 0.25 s on top of the 0.25 s set.
  wait(18);
  EXPECT_EQ(source.position(), 0.5F);
  EXPECT_FALSE(source.is_sounding());
  wait(600);
  EXPECT_EQ(source.position(), 1);
  EXPECT_FALSE(source.is_playing());
  source.Stop();
  EXPECT_EQ(source.position(), 0);
}

TEST_F(Source, RestartsFromThePositionSetSinceItsLastStartElseFromZero) {
  const auto heard = [&] {
    Run(1);
    // The last sample lies kFrame - 1 after the frame's first, whose clip position this gives.
    return RulerPosition(left.back()) - (kFrame - 1);
  };
  source.set_position(0.5F);
  source.Play();
  EXPECT_EQ(heard(), 22050);
  source.Play();
  EXPECT_EQ(heard(), 0);
  source.set_position(0.1F);
  EXPECT_EQ(source.position(), 0.1F);
  EXPECT_EQ(heard(), 4410);
  source.Play();
  EXPECT_EQ(heard(), 4410);
  source.set_position(0.1F);
  // Stop discards the position that was set but not yet played from.
  source.Stop();
  source.Play();
  EXPECT_EQ(heard(), 0);
}

TEST_F(Source, EndsAsScheduledForThatPlayAlone) {
  source.Play();
  // 0.11 s is 4851 samples, so sample 4850 is the last before the fade.
  source.SetScheduledEndTime(0.11);
  Run(12);
  EXPECT_EQ(RulerPosition(left[4850]), 4850);
  EXPECT_EQ(left[4851 + kRampSamples], 0);
  EXPECT_EQ(source.position(), 0);

  source.Play();
  Run(12);
  EXPECT_TRUE(source.is_sounding());
  source.SetScheduledEndTime(clock() - 1);
  EXPECT_FALSE(source.is_playing());
}

TEST_F(Source, StopsWhenHiddenAndIgnoresPlaysUntilShown) {
  source.Play();
  Run(2);
  source.object().Hide();
  source.Play();
  source.object().Show();
  Run(1);
  EXPECT_FALSE(source.is_playing());
  EXPECT_EQ(left.back(), 0);
}

TEST_F(Source, LoopsWithoutASeam) {
  AudioSource& looping = Add(Sine(100, 0.5F), true);
  looping.Play();
  Run(75);
  EXPECT_EQ(looping.position(), 0.25F);
  // The window straddles the loop point at one second; 4410 samples are ten periods of 100 Hz.
  for (int i = kSampleRate - 300; i < kSampleRate + 300; ++i) {
    ASSERT_NEAR(left[i], left[i - 4410], 1e-5) << i;
  }
}

}  // namespace
}  // namespace motorhum
