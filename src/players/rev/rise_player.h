// The engine gaining speed in neutral: the rise under a held throttle, and the free-spin rises
// after a hard push. Each enters its clip at the present engine speed.
#pragma once

#include "players/common/tracking_player.h"

namespace motorhum {

class RisePlayer : public TrackingPlayer {
 public:
  using TrackingPlayer::TrackingPlayer;

  static bool Plays(Family family) {
    return family == Family::kRise || family == Family::kFreeSpin ||
           family == Family::kSecondFreeSpin;
  }

  void Play() override {
    FullVolume();
    PlayFromEngineSpeed();
  }
};

}  // namespace motorhum
