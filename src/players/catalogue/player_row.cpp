#include "players/catalogue/player_row.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

#include <fmt/format.h>

namespace motorhum {
namespace {

// Rising position tables begin at 1050 rpm.
constexpr int kFirstBucket = 21;

// Less than a sample: enough that a time which was rounded on its way here stays in its step.
constexpr double kRoundingMs = 0.015;

// A leading clip that has run out ends its state: a rising one in the limiter, a falling one at
// the idle.
struct RunOut {
  Family family;
  std::string_view heard_as;
  bool rises;
};

constexpr RunOut kRunOuts[] = {
    {Family::kRise, "the rise", true},
    {Family::kFreeSpin, "the free-spin rise", true},
    {Family::kSecondFreeSpin, "the second free-spin rise", true},
    {Family::kBlipClock, "a blip", true},
    {Family::kGearRise, "the rise in gear", true},
    {Family::kGearFullThrottle, "full throttle in gear", true},
    {Family::kFall, "the fall", false},
    {Family::kTopFall, "the top fall", false},
    {Family::kCoastDown, "the coast-down", false},
    {Family::kGearFall, "the coast in gear", false},
};

const RunOut* RunOutOf(Family family) {
  const auto found = std::ranges::find(kRunOuts, family, &RunOut::family);
  return found == std::end(kRunOuts) ? nullptr : &*found;
}

}  // namespace

std::string PlayerRow::ShortClipOutcome(double seconds) const {
  const RunOut* run_out = RunOutOf(family);
  if (!run_out || rpm.empty() || seconds >= TableSeconds()) return "";
  const std::string_view next = run_out->rises ? "the limiter" : "idle";
  // Where the speeds at which it is not heard begin: up from here for a rise, below here for a
  // fall. A clip played from its beginning runs out where it ends in the table. One entered at
  // the engine's speed runs out at once from a speed that enters it past its end, and one entered
  // earlier runs on to about that speed.
  // None where it is not heard at any speed.
  std::optional<int> from;
  if (positions.empty()) {
    // Entered at the speed of its first step, it is not heard at all if it ends within that step.
    if (const std::size_t step = TableStepAt(seconds); step > 0) from = rpm[step];
  } else {
    const int lowest = set->idle_rpm / kBucketRpm * kBucketRpm;
    for (int speed = lowest; speed <= set->limiter_rpm; speed += kBucketRpm) {
      if (PositionFor(speed) < seconds) continue;
      if (run_out->rises && !from) from = speed;
      if (!run_out->rises) from = speed + kBucketRpm;
    }
    if (!from) from = rpm[TableStepAt(seconds)];
  }
  const bool never = !from || (run_out->rises ? *from <= set->idle_rpm : *from > set->limiter_rpm);
  if (never) {
    return fmt::format("{} is never heard, and the engine goes straight to {}", run_out->heard_as,
                       next);
  }
  const std::string speeds =
      run_out->rises ? fmt::format("from {} rpm up", *from) : fmt::format("below {} rpm", *from);
  return fmt::format("{} {} goes straight to {}", speeds, run_out->heard_as, next);
}

std::string FillLogLine(const std::string& line, const LogValues& values) {
  return fmt::format(fmt::runtime(line), fmt::arg("value", values.value),
                     fmt::arg("before", values.before), fmt::arg("rpm", values.rpm),
                     fmt::arg("speed", values.speed), fmt::arg("mix", values.mix),
                     fmt::arg("time", values.time), fmt::arg("volume", values.volume));
}

std::size_t PlayerRow::StepAt(double seconds) const {
  return static_cast<std::size_t>((seconds * 1000.0 + kRoundingMs) / step_ms);
}

// A finished clip parks on its last entry, so a late frame cannot miss the way out of a state.
std::size_t PlayerRow::TableStepAt(double seconds) const {
  return std::min(StepAt(seconds), rpm.size() - 1);
}

std::size_t PlayerRow::EntryFor(int start_rpm) const {
  const int bucket = start_rpm / kBucketRpm;
  const int entry = top_bucket > 0 ? top_bucket - bucket : bucket - kFirstBucket;
  return std::clamp(entry, lowest_entry, static_cast<int>(positions.size()) - 1);
}

int PlayerRow::FirstEntryRpm() const {
  return (top_bucket > 0 ? top_bucket : kFirstBucket) * kBucketRpm;
}

const BlipBand& PlayerRow::BandFor(int start_rpm) const {
  const auto above = std::upper_bound(bands.begin() + 1, bands.end(), start_rpm,
                                      [](int at, const BlipBand& b) { return at < b.from_rpm; });
  return *(above - 1);
}

}  // namespace motorhum
