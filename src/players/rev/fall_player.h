// The engine losing speed in neutral after the throttle is let go.
#pragma once

#include "players/common/tracking_player.h"

namespace motorhum {

// Enters its clip at the present engine speed. After a stop it is silent until it is faded in.
class FallPlayer : public TrackingPlayer {
 public:
  using TrackingPlayer::TrackingPlayer;

  static bool Plays(Family family) { return family == Family::kFall; }

  void Play() override { PlayFromEngineSpeed(); }
  void Stop() override;
};

// Shares its state code with the fall, and would overwrite the fall's speed: no scene holds one.
class Fall7500Player : public TrackingPlayer {
 public:
  using TrackingPlayer::TrackingPlayer;

  static bool Plays(Family family) { return family == Family::kFall7500; }

  void Play() override;
};

// The fall from the top of the range, always from its beginning.
class TopFallPlayer : public TrackingPlayer {
 public:
  using TrackingPlayer::TrackingPlayer;

  static bool Plays(Family family) { return family == Family::kTopFall; }

  void Play() override;
};

}  // namespace motorhum
