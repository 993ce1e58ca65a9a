// The silent clip that the engine speed is read from during a blip. What one hears is the layers.
#pragma once

#include "players/common/tracking_player.h"

namespace motorhum {

class BlipClock : public TrackingPlayer {
 public:
  using TrackingPlayer::TrackingPlayer;

  static bool Plays(Family family) { return family == Family::kBlipClock; }

  void Play() override {
    source_.set_volume(0);
    PlayFromEngineSpeed();
  }
};

}  // namespace motorhum
