// The idle loop. While the engine idles it holds `rpm1` at the idle speed, playing or not.
#pragma once

#include "players/common/fading_player.h"

namespace motorhum {

class IdlePlayer : public FadingPlayer {
 public:
  IdlePlayer(Object& object, const PlayerRow& row, EngineState& holder, RunState& run);

  static bool Plays(Family family) { return family == Family::kIdle; }

  // At `start_volume()`, unless the row keeps the volume as it is.
  void Play() override;
  void Stop() override;

  // Silent at once, while the loop runs on.
  void IdlingForceVol0();
  using FadingPlayer::ZeroCounter;

  // This loop's field of the state block: 0 or 1.
  int& start_volume() const { return start_volume_; }

  void Update() override;

 private:
  bool EngineIdles() const;

  int& start_volume_;
};

}  // namespace motorhum
