// The player's half of a fade. A controller raises a flag of the state block and calls a step every
// tick; the step that ends the fade lowers the flag. The row says how the volume counter moves.
#pragma once

#include "players/common/sample_player.h"

namespace motorhum {

class FadingPlayer : public SamplePlayer {
 public:
  FadingPlayer(Object& object, const PlayerRow& row, EngineState& holder, RunState& run);

  // Each works whether or not the clip plays, and does nothing if the row has no such fade.
  void Fadeout();
  void Fadein();

  // Whether the last fade-out step left the fade under way.
  bool fading_out() const { return fading_out_; }

  // The counter too, so that the next fade-out is a fade and not a cut.
  void FullVolume() {
    counter_ = 1;
    source_.set_volume(1);
  }

 protected:
  // For a start: a fade-out that went on would stop the new clip.
  void CancelFadeout();
  // The same for a player whose flag may just as well stand for another player's fade.
  void CancelFadeoutIfBegun();

  // The next fade-in begins from silence.
  void ZeroCounter() { in_counter() = 0; }

 private:
  double& in_counter() { return row_.fade->two_counters ? second_counter_ : counter_; }

  int* out_flag_ = nullptr;
  int* in_flag_ = nullptr;
  // Only a rise's start resets it. A fade that finds it at its goal ends at its first tick, a step
  // past it, where any finished fade leaves it; one that finds it past its goal leaves it there.
  double counter_ = 1;
  double second_counter_ = 1;
  bool fading_out_ = false;
};

}  // namespace motorhum
