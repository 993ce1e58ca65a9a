// The rev limiter: a loop, and a routine that bounces `rpm1` between two speeds for as long as
// `ivibrating` is 1.
#pragma once

#include "players/common/sample_player.h"

namespace motorhum {

class LimiterPlayer : public SamplePlayer {
 public:
  using SamplePlayer::SamplePlayer;

  static bool Plays(Family family) { return family == Family::kLimiter; }

  void Play() override;
  void Stop() override;

 private:
  Routine RevLimiterRPMFluctuation();
};

}  // namespace motorhum
