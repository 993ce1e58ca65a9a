// One layer of a blip, of the engine or of its supercharger: the stretch up to one target speed.
// All layers are started together, and each waits for the blip to reach its stretch.
#pragma once

#include <optional>

#include "players/common/sample_player.h"

namespace motorhum {

class TargetBlipPlayer : public SamplePlayer {
 public:
  TargetBlipPlayer(Object& object, const PlayerRow& row, EngineState& holder, RunState& run);

  static bool Plays(Family family) {
    return family == Family::kTargetBlip || family == Family::kSuperchargerBlip;
  }

  // At once, after a delay or not at all, by the band that the engine speed is in.
  void Play() override;
  void Stop() override;

  // The delay of its last delayed start in this run of the app, in whichever scene.
  float kept_delay() const { return kept_delay_; }
  // The seconds that a start at that speed waits before the clip sounds; none where it is silent.
  std::optional<float> StartDelay(int rpm) const;

 private:
  float& kept_delay_;
};

}  // namespace motorhum
