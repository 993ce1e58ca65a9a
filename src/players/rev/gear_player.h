// The players of gear mode. Beside the engine speed they write the road speed, and a gear change
// enters the new gear's clip where it has the road speed that the old gear reached.
#pragma once

#include <cstddef>

#include "players/rev/fall_player.h"
#include "players/rev/rise_player.h"

namespace motorhum {

// The rise, or the full-throttle rise, of one gear.
class GearRisePlayer : public RisePlayer {
 public:
  using RisePlayer::RisePlayer;

  static bool Plays(Family family) {
    return family == Family::kGearRise || family == Family::kGearFullThrottle;
  }

  void GearChange();

 private:
  void RPMCal(std::size_t step) override;
};

// Coasting, in any gear: one clip, with a table of road speeds for each gear.
class GearFallPlayer : public FallPlayer {
 public:
  using FallPlayer::FallPlayer;

  static bool Plays(Family family) { return family == Family::kGearFall; }

  // Call it once `gear` is the new gear.
  void GearChange();

 private:
  void RPMCal(std::size_t step) override;

  // Empty in neutral.
  std::span<const int> SpeedsOfGear() const;
};

}  // namespace motorhum
