// The three places, each with its scenery and its reverb.
#pragma once

#include <vector>

#include "controllers/common/links.h"
#include "core/engine_state.h"

namespace motorhum {

class SamplePlayer;

enum class Location { kRoad, kGarage, kTunnel };

class Locations {
 public:
  // Opens in the place where the last visit ended, since the state block still has its reverb.
  Locations(LocationLinks links, EngineState& engine);

  // Gives the player the reverb of this place and of every later one.
  void Place(SamplePlayer& player);
  void GoTo(Location location);

 private:
  void ShowScenery() const;
  void SetReverb(SamplePlayer& player) const;

  LocationLinks links_;
  EngineState& engine_;
  Location location_;
  std::vector<SamplePlayer*> players_;
};

}  // namespace motorhum
