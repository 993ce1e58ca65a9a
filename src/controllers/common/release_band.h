// What follows the release of a blip or of the limiter, by the speed that the engine has reached.
#pragma once

#include <string_view>

#include "controllers/common/roles.h"

namespace motorhum {

// A crackle clip, by the band that it was recorded in. A car draws lots between its two 8000 clips.
enum class Crackle { kNone, k4000, k6000, k8000, k8000Variation, k8000Either, k10000 };

// What only a car adds to a release.
struct BandExtras {
  bool turbo = false;  // the whistle starts anew, while it is switched on
  bool flames = true;  // with the crackle
};

// Developer log lines.
struct BandLog {
  std::string_view entered = {};
  std::string_view crackled = {};
};

struct ReleaseBand {
  constexpr bool Holds(int rpm) const { return rpm >= from_rpm && rpm <= to_rpm; }
  constexpr ReleaseBand Logging(BandLog lines) const {
    ReleaseBand band = *this;
    band.log = lines;
    return band;
  }

  int from_rpm;
  int to_rpm;
  SoundState state;  // a coast-down, or the top fall
  Roles stops;       // beside the blip clock and the limiter, which every release stops
  Crackle crackle = Crackle::kNone;  // with a pop, while pops are on
  int stops_if_early = 0;  // 4000 or 5000: that layer is stopped only if it has yet to sound
  BandExtras extras = {};
  BandLog log = {};
};

}  // namespace motorhum
