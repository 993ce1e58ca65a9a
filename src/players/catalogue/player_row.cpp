#include "players/catalogue/player_row.h"

#include <algorithm>

#include <fmt/format.h>

namespace motorhum {
namespace {

// Rising position tables begin at 1050 rpm.
constexpr int kFirstBucket = 21;

// Less than a sample: enough that a time which was rounded on its way here stays in its step.
constexpr double kRoundingMs = 0.015;

}  // namespace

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

const BlipBand& PlayerRow::BandFor(int start_rpm) const {
  const auto above = std::upper_bound(bands.begin() + 1, bands.end(), start_rpm,
                                      [](int at, const BlipBand& b) { return at < b.from_rpm; });
  return *(above - 1);
}

}  // namespace motorhum
