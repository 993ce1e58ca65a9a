// The fall after a released blip: a clip for each band of speeds, played from its beginning.
#pragma once

#include "players/common/tracking_player.h"

namespace motorhum {

template <typename Base, Family kFamily>
class BasicCoastDownPlayer : public Base {
 public:
  using Base::Base;

  static bool Plays(Family family) { return family == kFamily; }

  void Play() override {
    this->CancelFadeoutIfBegun();
    this->source_.set_volume(1);
    this->source_.Play();
    this->Log(Moment::kStart);
  }
};

using CoastDownPlayer = BasicCoastDownPlayer<TrackingPlayer, Family::kCoastDown>;

// The whine that plays beside a coast-down. The engine speed is never read from it.
using SuperchargerCoastDownPlayer =
    BasicCoastDownPlayer<FadingPlayer, Family::kSuperchargerCoastDown>;

}  // namespace motorhum
