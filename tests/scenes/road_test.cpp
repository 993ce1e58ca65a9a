// Every sound set of every vehicle, driven through its real scene and listened to.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "support/drive.h"
#include "support/sound_measures.h"

namespace motorhum {
namespace {

struct Ride {
  std::string tag;
  int set;
  double firings_per_rev;
  int idle_heard = 0;  // where a borrowed idle loop runs at another speed than the engine's
  bool blips = true;   // else a stab is a rise or a free-spin
  bool sport = false;
};

void PrintTo(const Ride& ride, std::ostream* out) {
  *out << ride.tag << "_set" << ride.set << (ride.sport ? "_sport" : "");
}

// clang-format off
const Ride kSportBikeRides[] = {
    {"ZX10", 0, 2},      {"ZX10", 1, 2},
    {"ZX25", 0, 2},      {"ZX25", 1, 2},
    {"H2", 0, 2},        {"H2", 1, 2},
    {"STriple", 0, 1.5}, {"STriple", 1, 1.5},
    {"CB400", 0, 2},     {"CB400", 1, 2},
    {"Drag", 0, 2},      {"Drag", 1, 2},
    {"ZX10Split", 0, 2}, {"ZX10Split", 1, 2},
};

// These have no blip.
const Ride kSmallRides[] = {
    {"Ninja250", 0, 1}, {"Ninja250", 1, 1},    {"Ninja250", 2, 1},
    {"Jawa", 0, 1},     {"Jawa", 1, 1},        {"Jawa", 2, 1},
    {"Vespa", 0, 1},    {"Vespa", 1, 1, 2000}, {"Vespa", 2, 1, 2000},
    {"Alto", 0, 1.5},
};

// Each is driven with sport mode off and on.
const Ride kCarRides[] = {
    {"GTRR35", 0, 3},      {"GTRR35", 1, 3},     {"GTRR35", 2, 3},
    {"Aventador", 0, 6},   {"Aventador", 1, 6},  {"Aventador", 2, 3},
    {"Supra", 0, 3},       {"Supra", 1, 6},      {"Supra", 2, 3},
    {"Hellcat", 0, 4},     {"Hellcat", 1, 4},    {"Hellcat", 2, 3},
    {"Ferrari488", 0, 4},  {"Ferrari488", 1, 6}, {"Ferrari488", 2, 3},
    {"Mustang", 0, 4},     {"Mustang", 1, 4},    {"Mustang", 2, 4},
    {"GTRR34", 0, 3},      {"GTRR34", 1, 4},     {"S1000RR", 0, 5},
    {"CorvetteZR1", 0, 4}, {"CorvetteZR1", 1, 4},
};
// clang-format on

std::vector<Ride> AllRides() {
  std::vector<Ride> rides(std::begin(kSportBikeRides), std::end(kSportBikeRides));
  for (Ride ride : kSmallRides) {
    ride.blips = false;
    rides.push_back(ride);
  }
  for (Ride ride : kCarRides) {
    rides.push_back(ride);
    ride.sport = true;
    rides.push_back(ride);
  }
  return rides;
}

constexpr double kLongestHole = 0.03;

// Bangs have no pitch, and they are louder than an idle.
bool CracklesOverIdle(const TraceRow& row) {
  return row.engine->itrate == Code(SoundState::kIdle) &&
         testing::Value(row.playing, testing::Contains(testing::HasSubstr("Crackle")));
}

class RoadTest : public testing::TestWithParam<Ride> {
 protected:
  void Start() {
    drive.Wait(0.1);
    // A vehicle with one sound set has no button for it.
    if (drive.probe().sound_set() != ride.set) drive.Press("set-" + std::to_string(ride.set));
    if (ride.sport) drive.Press("sport");
    drive.StartEngine();
    drive.Wait(1.5);
    ASSERT_EQ(drive.probe().sound_set(), ride.set);
    ExpectIdle();
  }

  void RiseGently() {
    for (float throttle = 0; engine.itrate == SoundState::kIdle && throttle < 100;) {
      drive.Slide("throttle", throttle += 0.5F);
    }
    ASSERT_EQ(engine.itrate, SoundState::kRise);
    ASSERT_TRUE(drive.WaitUntil([&] { return engine.rpm1 >= 4000; }));
    drive.Lift();
    ASSERT_TRUE(drive.WaitFor(SoundState::kFall, 0.1));
    ComeDown();
  }

  void StabToTheLimiter(double hitch) {
    drive.Slide("throttle", drive.ThrottleTop());
    ASSERT_TRUE(ride.blips ? engine.itrate == SoundState::kBlip : IsRising(engine.itrate));
    drive.Hitch(hitch);
    ASSERT_TRUE(drive.WaitFor(SoundState::kLimiter));
    drive.Wait(0.6);
    ASSERT_EQ(engine.itrate, SoundState::kLimiter);
    drive.Lift();
    ASSERT_TRUE(drive.WaitUntil([&] { return IsFalling(engine.itrate); }, 0.1));
    drive.Hitch(hitch);
    ComeDown();
  }

  void ComeDown() {
    ASSERT_TRUE(drive.WaitFor(SoundState::kIdle));
    drive.Wait(2);
    ExpectIdle();
  }

  void ExpectIdle() {
    EXPECT_EQ(engine.itrate, SoundState::kIdle);
    EXPECT_EQ(engine.rpm1, engine.rpmidling);
    EXPECT_THAT(drive.Sounding(), testing::Contains(testing::HasSubstr("Idling")));
  }

  void Stop() {
    drive.Tap("start");
    ASSERT_TRUE(drive.WaitFor(SoundState::kOff, 0.1));
    drive.Wait(6);
    EXPECT_THAT(drive.Sounding(), testing::IsEmpty());
    EXPECT_LT(drive.RecentLoudness(), 1e-4);
  }

  // Between two times at which the engine runs.
  void Listen(double from, double to) {
    const std::vector<float> mono = drive.LeftChannel();
    const measure::Sound sound = measure::Between(mono, from, to);

    const measure::Silence hole = measure::LongestSilence(sound);
    EXPECT_LE(hole.seconds, kLongestHole) << "at " << from + hole.from << " s";

    std::vector<int> rpm;
    int state = Code(SoundState::kIdle);
    for (const TraceRow& row : drive.trace()) {
      if (row.time < from || row.time >= to) continue;
      const bool borrowed = ride.idle_heard != 0 && row.engine->itrate == Code(SoundState::kIdle);
      rpm.push_back(borrowed ? ride.idle_heard : row.engine->rpm1);
      if (CracklesOverIdle(row)) rpm.back() = 0;
      if (std::exchange(state, row.engine->itrate) == row.engine->itrate) continue;
      rpm.back() = 0;  // two clips sound across a hand-over, so there is no one pitch to read
      if (ride.sport) continue;
      EXPECT_LT(measure::ClickAt(mono, row.time), 2) << "into " << state << " at " << row.time;
    }

    const auto pitches = measure::PitchAlong(sound, rpm, kFrameSeconds, ride.firings_per_rev);
    EXPECT_GT(pitches.size(), 10);
    for (const measure::Pitch& pitch : pitches) {
      EXPECT_LE(std::abs(pitch.semitones), 1) << pitch.rpm << " rpm at " << from + pitch.time;
    }
  }

  const Ride& ride = GetParam();
  Drive drive{"MotorhumScene-" + ride.tag};
  const EngineState& engine = drive.engine();
};

TEST_P(RoadTest, ReachesEveryStateAndSoundsRightOnTheWay) {
  ASSERT_NO_FATAL_FAILURE(Start());
  // The road has no reverb to smear the pitch or to fill a hole.
  drive.Press("road");
  drive.Wait(1);
  const double from = drive.time();
  ASSERT_NO_FATAL_FAILURE(RiseGently());
  ASSERT_NO_FATAL_FAILURE(StabToTheLimiter(0));
  Listen(from, drive.time());

  drive.Press("tunnel");
  ASSERT_NO_FATAL_FAILURE(StabToTheLimiter(0.5));
  ASSERT_NO_FATAL_FAILURE(Stop());
  EXPECT_LT(measure::Peak(drive.sound()), 1);
  EXPECT_THAT(drive.warnings(), testing::IsEmpty());
}

// A rider pushes the throttle up slowly and holds it at its top. On the way the rise may reach the
// limiter, which lets go while the throttle is still below it; once the throttle stands at its top
// the engine goes back there and stays.
TEST_P(RoadTest, HoldsTheLimiterWithTheThrottleAtItsTopHoweverSlowlyItGotThere) {
  ASSERT_NO_FATAL_FAILURE(Start());
  const float top = drive.ThrottleTop();
  for (const double push : {0.5, 1.0, 1.5, 2.0, 3.0, 4.0, 5.0, 7.5}) {
    SCOPED_TRACE(testing::Message() << "pushed to the top over " << push << " s");
    const double pushed = drive.time();
    drive.Drag("throttle", top, push);
    const double at_top = drive.time();
    drive.Wait(6);
    int top_speed = 0;
    double fall_began = -1;
    for (const TraceRow& row : drive.trace()) {
      if (row.time < pushed) continue;
      const auto state = static_cast<SoundState>(row.engine->itrate);
      top_speed = std::max(top_speed, row.engine->rpm1);
      if (row.time < at_top) continue;
      const double held = row.time - at_top;
      ASSERT_NE(state, SoundState::kIdle) << held << " s at the top";
      if (!IsFalling(state)) {
        fall_began = -1;
      } else {
        if (fall_began < 0) fall_began = held;
        ASSERT_LE(held - fall_began, 1) << "a fall from " << fall_began << " s at the top";
        ASSERT_GE(row.engine->rpm1, 0.6 * top_speed) << held << " s at the top";
      }
      if (held >= 4) {
        ASSERT_EQ(state, SoundState::kLimiter) << held << " s at the top";
      }
    }
    drive.Lift();
    ASSERT_NO_FATAL_FAILURE(ComeDown());
  }
  // Below its top the throttle goes by the limiter's own rule: held at half, the engine idles,
  // unless half of it asks for more than the limiter's speed, which then holds.
  drive.Drag("throttle", top / 2, 2);
  for (const double settle : {20, 3}) {
    drive.Wait(settle);
    if (engine.itrate == SoundState::kLimiter) {
      EXPECT_GT(engine.throttlediff, 0);
    } else {
      ExpectIdle();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Sets, RoadTest, testing::ValuesIn(AllRides()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace motorhum
