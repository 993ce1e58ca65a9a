// The sounds of single events: key-on, starter, shut-down, launch control, crackles and turbo.
#pragma once

#include "players/common/sample_player.h"

namespace motorhum {

class EventPlayer : public SamplePlayer {
 public:
  using SamplePlayer::SamplePlayer;

  static bool Plays(Family family);

  // After the row's delay, if it has one.
  void Play() override;
};

// Its volume follows the slider of the settings window.
class TurboPlayer : public EventPlayer {
 public:
  using EventPlayer::EventPlayer;

  static bool Plays(Family family) { return family == Family::kTurbo; }

  void Update() override { source_.set_volume(settings_.turbovol); }
};

}  // namespace motorhum
