/*
 * Adds the road speed to what the rise and fall players do: each step writes `rpm1` through the
 * base class, then `bikespeed` from the table of the gear.
 */
#include "players/rev/gear_player.h"

#include <algorithm>
#include <iterator>

namespace motorhum {
namespace {

constexpr float kRiseTolerance = 4;
constexpr float kFallTolerance = 5;

// A table of road speeds may be shorter than the RPM table beside it.
float RoadSpeedAt(std::span<const int> speeds, std::size_t step) {
  // Steps past the end hold the last speed: with 3 speeds, step 5 reads index 2. The table must
  // not be empty.
  return static_cast<float>(speeds[std::min(step, speeds.size() - 1)]);
}

}  // namespace

void GearRisePlayer::GearChange() {
  FullVolume();
  PlayFromRoadSpeed(row_.speeds.front(), kRiseTolerance);
}

void GearRisePlayer::RPMCal(std::size_t step) {
  RisePlayer::RPMCal(step);
  engine_.bikespeed = RoadSpeedAt(row_.speeds.front(), step);
}

void GearFallPlayer::GearChange() { PlayFromRoadSpeed(SpeedsOfGear(), kFallTolerance); }

void GearFallPlayer::RPMCal(std::size_t step) {
  FallPlayer::RPMCal(step);
  const std::span<const int> speeds = SpeedsOfGear();
  if (!speeds.empty()) engine_.bikespeed = RoadSpeedAt(speeds, step);
}

std::span<const int> GearFallPlayer::SpeedsOfGear() const {
  // Gear 1 uses table 0. A gear above the last table also gets an empty span, and RPMCal then
  // leaves `bikespeed` alone.
  if (engine_.gear < 1 || engine_.gear > std::ssize(row_.speeds)) return {};
  return row_.speeds[engine_.gear - 1];
}

}  // namespace motorhum
