/*
 * Adds a scripted settle and a choice of exhaust to the small machine. A start begins the settle,
 * which draws the console by itself until it ends or a rise cuts it short; after that the frame's
 * own drawing takes over. A stop ends it too.
 */
#include "controllers/smallbikes/small_bike.h"

#include <algorithm>
#include <array>
#include <utility>

namespace motorhum {
namespace {

constexpr int kSettledRpm = 2000;

// Up to speed in six ticks, then steady but for one flutter.
constexpr auto kSettleRpm = [] {
  std::array<int, 53> rpm{800, 1000, 1000, 1200, 1500, 1800};
  // The fill comes before the flutter, which it would otherwise erase. All 53 ticks of 0.05 s take
  // 2.65 s.
  std::fill(rpm.begin() + 6, rpm.end(), kSettledRpm);
  rpm[26] = rpm[27] = 2200;
  return rpm;
}();
constexpr SettleProfile kSettle{.delay = 0.4, .tick = 0.05, .rpm = kSettleRpm};

constexpr RangeTable<int>::Row kSettleReadoutRows[] = {
    {1, 200},     {300, 500},   {600, 800},   {900, 1000},  {1100, 1500}, {1600, 1800},
    {1900, 2000}, {2100, 2200}, {2300, 2500}, {2600, 2800}, {2900, 3000}, {3100, 3200}};
// The readout runs ahead of the speed: 1200 shows as 1500, while the settled 2000 shows as itself.
constexpr RangeTable<int> kSettleReadouts{kSettleReadoutRows, 3299};

// The Ninja250's limiter starts here, and this one speed the readout does not run ahead of.
constexpr int kExactReadoutRpm = 12500;

}  // namespace

SmallBike::SmallBike(Object& object, RunState& run, const SmallBikeProfile& profile,
                     ControllerLinks links)
    : SmallMachine(object, run, profile.controller, profile.crackles, std::move(links)),
      profile_(profile),
      settle_(object.Add<IdleSettle>(kSettle, engine_, [this](int rpm) { DrawSettle(rpm); })) {}

bool SmallBike::ChooseExhaust(Exhaust choice) {
  if (IsStarted()) return false;
  // The choice is used as an index, so a profile must list its sets in the order of Exhaust.
  sets_.Select(choice);
  sets_.ShowExhaust(choice);
  return true;
}

void SmallBike::StartEngine() {
  SmallMachine::StartEngine();
  settle_.Begin();
}

void SmallBike::StopEngine() {
  SmallMachine::StopEngine();
  settle_.End();
}

void SmallBike::StartRise() {
  // Asked before End(), while the answer still holds. The rise then starts from 2000, even if the
  // settle had only come to 1200.
  if (settle_.running()) engine_.rpm1 = kSettledRpm;
  settle_.End();
  set().Stop(role::kStarter);
  SmallMachine::StartRise();
}

void SmallBike::DrawConsole() {
  if (settle_.running()) return;
  BarConsole{.segments = profile_.segments}.Draw(engine_.rpm1, links_.gauge);
  // This has to follow Draw, which writes a readout of its own.
  if (engine_.rpm1 == kExactReadoutRpm) links_.gauge.readout = kExactReadoutRpm;
}

void SmallBike::DrawSweep(int rpm) {
  BarConsole{.segments = profile_.sweep_segments}.DrawSweep(rpm, links_.gauge);
}

void SmallBike::DrawSettle(int rpm) {
  BarConsole{profile_.settle_segments, kSettleReadouts}.Draw(rpm, links_.gauge);
}

}  // namespace motorhum
