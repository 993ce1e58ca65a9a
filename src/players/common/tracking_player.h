// A player that the engine speed is read from: while the sound state is its own, it writes `rpm1`
// from its clip's position every frame, whether or not the clip plays.
#pragma once

#include <cstddef>
#include <span>

#include "players/common/fading_player.h"

namespace motorhum {

class TrackingPlayer : public FadingPlayer {
 public:
  using FadingPlayer::FadingPlayer;

  SoundState state() const { return static_cast<SoundState>(row_.code); }
  bool Leads() const {
    return engine_.itrate == state() && (row_.gear == 0 || row_.gear == engine_.gear);
  }

  // Whether the clip has played to its end or past its table, so that the speed will move no more.
  bool RanOut() const;

  void Update() override;

 protected:
  virtual void RPMCal(std::size_t step);

  // Plays from where the clip has the present engine speed, or the nearest that it has.
  void PlayFromEngineSpeed();
  // Plays from the last step whose road speed is within `tolerance` of the present one, or, without
  // one, from the last of the steps nearest it. Step 0 is never compared.
  void PlayFromRoadSpeed(std::span<const int> speeds, float tolerance);
  void PlayFrom(double seconds);
};

}  // namespace motorhum
