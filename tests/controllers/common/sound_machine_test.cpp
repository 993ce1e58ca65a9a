// The neutral moves that the machines of the bikes, the cars and the small engines share, and
// where they part.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "support/drive.h"

namespace motorhum {
namespace {

using enum SoundState;

// A finger that opens gently to 60 and then holds still, so that the rise carries on to the top.
void RiseAndHold(Drive& drive) {
  drive.StartEngine();
  drive.Drag("throttle", 60, 1);
}

TEST(SoundMachine, ALimiterThatTakesOverJustAfterAReleaseHoldsOnlyOnTheBikes) {
  const struct {
    std::string tag;
    bool holds;
  } vehicles[] = {{"ZX10", true}, {"ZX10Split", true}, {"Drag", true},  {"H2", true},
                  {"ZX25", true}, {"STriple", true},   {"CB400", true}, {"Ninja250", false}};
  for (const auto& [tag, holds] : vehicles) {
    SCOPED_TRACE(tag);
    const std::string scene = "MotorhumScene-" + tag;
    int frames_to_limiter = 0;
    int limiter_rpm = 0;
    {
      Drive rehearsal(scene);
      RiseAndHold(rehearsal);
      for (; IsRising(rehearsal.engine().itrate); rehearsal.Step()) ++frames_to_limiter;
      limiter_rpm = rehearsal.engine().rpm1;
    }
    Drive drive(scene);
    RiseAndHold(drive);
    for (int frame = 2; frame < frames_to_limiter; ++frame) drive.Step();
    // A tremble of one point at the top, and then the throttle is flung wide open.
    drive.Slide("throttle", 59);
    ASSERT_TRUE(IsRising(drive.engine().itrate));
    drive.Slide("throttle", 100);
    ASSERT_EQ(drive.engine().rpm1, limiter_rpm) << "the limiter took over";
    EXPECT_EQ(Code(drive.engine().itrate), Code(holds ? kLimiter : kFall));
    // A small engine falls even so; then the throttle at its top takes it back to the limiter.
    EXPECT_EQ(drive.Holds(kLimiter, 1), holds);
    drive.Lift();
    ASSERT_TRUE(drive.WaitFor(kIdle));
    EXPECT_EQ(drive.engine().iblipcanstart, 1) << "a stab would blip again";
  }
}

// Each leaves the engine where the throttle is then pushed to its top, or held just below it.
void StartedWithTheThrottleAtItsTop(Drive& drive) {
  drive.Tap("key");
  drive.Slide("throttle", drive.ThrottleTop());
  drive.Press("start");
  ASSERT_TRUE(drive.WaitFor(kIdle));
}

void LetGoAt6500(Drive& drive) {
  drive.StartEngine();
  drive.RiseTo(6500);
  drive.Lift();
  drive.Wait(0.1);
  ASSERT_EQ(Code(drive.engine().itrate), Code(kFall));
}

void StabbedAndLetGoAt6000(Drive& drive) {
  drive.StartEngine();
  drive.Slide("throttle", drive.ThrottleTop());
  ASSERT_TRUE(drive.WaitUntil([&] { return drive.engine().rpm1 >= 6000; }));
  drive.Lift();
  ASSERT_EQ(Code(drive.engine().itrate), Code(kCoastDown6000));
}

void LetGoOfTheLimiter(Drive& drive) {
  drive.StartEngine();
  drive.Slide("throttle", drive.ThrottleTop());
  ASSERT_TRUE(drive.WaitFor(kLimiter));
  drive.Lift();
  drive.Wait(0.03);
  ASSERT_EQ(Code(drive.engine().itrate), Code(kTopFall));
}

// A small engine's limiter lets go of a throttle that asks for less than its speed.
void FellOffTheLimiterAt60(Drive& drive) {
  drive.StartEngine();
  drive.Drag("throttle", 60, 1);
  ASSERT_TRUE(drive.WaitFor(kLimiter));
  ASSERT_TRUE(drive.WaitFor(kFall, 1));
}

// A throttle that stands at its top starts a rise from wherever one may start, without moving, as
// soon as the speed is low enough; just below its top it waits for a move, as ever. The cars rise
// from at most 5999 rpm and the small engines from 9999, so the rises from above those speeds wait.
TEST(SoundMachine, AThrottleThatStandsAtItsTopRisesAsSoonAsTheSpeedAllows) {
  const struct {
    std::string tag;
    std::string from;
    std::function<void(Drive&)> lead_in;
    float below_top = 0;  // then it never rises, and idles
  } cases[] = {
      {"GTRR35", "the idle", StartedWithTheThrottleAtItsTop},
      {"GTRR34", "a fall from 6500 rpm", LetGoAt6500},
      {"Mustang", "a coast-down from 6000 rpm", StabbedAndLetGoAt6000},
      {"GTRR35", "the top fall", LetGoOfTheLimiter},
      {"Ninja250", "a fall off its limiter, above 9999 rpm", FellOffTheLimiterAt60},
      {"Vespa", "a fall off its limiter, below 9999 rpm", FellOffTheLimiterAt60},
      {"GTRR34", "a fall from 6500 rpm", LetGoAt6500, 1},
  };
  for (const auto& [tag, from, lead_in, below_top] : cases) {
    Drive drive("MotorhumScene-" + tag);
    const float throttle = drive.ThrottleTop() - below_top;
    SCOPED_TRACE(testing::Message() << tag << " from " << from << " at " << throttle);
    ASSERT_NO_FATAL_FAILURE(lead_in(drive));
    drive.Slide("throttle", throttle);
    const auto rising = [&] { return IsRising(drive.engine().itrate); };
    if (below_top > 0) {
      EXPECT_FALSE(drive.WaitUntil(rising, 3)) << "a throttle that stood still started a rise";
      EXPECT_EQ(Code(drive.engine().itrate), Code(kIdle));
      continue;
    }
    EXPECT_TRUE(drive.WaitUntil(rising, 0.5)) << "no rise within 0.5 s at the top";
    EXPECT_TRUE(drive.WaitFor(kLimiter, 2));
    EXPECT_TRUE(drive.Holds(kLimiter, 1)) << "the limiter let go at the top";
  }
}

bool RiseSounds(Drive& drive) {
  const std::vector<std::string> sounding = drive.Sounding();
  return std::ranges::any_of(sounding, [](const std::string& name) {
    return name.find("NSLI") != std::string::npos || name.find("NFSI") != std::string::npos;
  });
}

// The rise goes on under a stab until the first layer that lies ahead of the blip's speed sounds,
// and no longer, even once the coast-down has come in; it fades out over the ten frames of its
// fade, which begins half a fade before the layer. The layers below that speed play only short
// tails, which end the gap only where no layer ahead sounds at all: the CB400's from 7200 rpm,
// where only the layers behind sound, each on the delay that it kept from its last delayed start.
TEST(SoundMachine, TheRiseBridgesABlipsSilenceForJustAsLongAsItLasts) {
  const struct {
    std::string tag;
    std::string set;
    int from_rpm;  // by a gentle rise, else from idle
    double gap;
    std::vector<std::pair<std::string, float>> kept = {};  // the layers' delays from earlier stabs
    double held = 0;  // the finger stays on the stab so long, before the coast-down can take over
  } cases[] = {{"CB400", "set-0", 7500, 0},
               {"CB400",
                "set-0",
                7500,
                0.041,
                {{"AudioNBLIP3000I4", 0.205F}, {"AudioNBLIP5000I4", 0.041F}},
                0.1},
               {"STriple", "set-1", 8000, 0},
               {"ZX25", "set-0", 8000, 0.234},
               {"CorvetteZR1", "set-0", 0, 0.086},
               {"CorvetteZR1", "set-0", 4500, 0},
               {"CorvetteZR1", "set-0", 5100, 0.04}};
  for (const auto& [tag, set, from_rpm, gap, kept, held] : cases) {
    SCOPED_TRACE(testing::Message() << tag << " " << set << " from " << from_rpm);
    Drive drive("MotorhumScene-" + tag);
    drive.Press("road");
    drive.Press(set);
    drive.StartEngine();
    if (from_rpm > 0) {
      // Gently, and on towards the speed, which the bikes' rises pass on their own.
      drive.Drag("throttle", 40, 0.6);
      ASSERT_TRUE(drive.WaitUntil([&, rpm = from_rpm] { return drive.engine().rpm1 >= rpm; }));
    }
    for (const auto& [layer, delay] : kept) drive.app().run().BlipDelay(layer) = delay;
    // A gap is a dip well below what sounded before the stab, not only silence.
    const double floor = drive.RecentLoudness(0.05) / 3;
    drive.Slide("throttle", 100);
    ASSERT_EQ(Code(drive.engine().itrate), Code(kBlip));
    const double blip = drive.time();
    double rise_ends = blip;
    for (; drive.time() < blip + 2; drive.Step()) {
      if (drive.time() >= blip + held) drive.Lift();
      const bool rise = RiseSounds(drive);
      if (rise) rise_ends = drive.time();
      if (!rise && drive.time() > blip + gap + 0.1) break;
      EXPECT_GT(drive.RecentLoudness(0.03), floor) << drive.time() - blip << " s after the stab";
    }
    const double fade_begins = std::max(gap - 0.09, 0.0);
    EXPECT_LT(rise_ends - blip, gap > 0 ? fade_begins + 0.2 : 0.02) << "the rise outlasted the gap";
  }
}

}  // namespace
}  // namespace motorhum
