// A car's release bands come from two tables: the edges, which are the car's, and the blip layers
// that each band cuts short, which go with the kind of sound set.
#pragma once

#include <array>
#include <cstddef>

#include "controllers/common/release_band.h"

namespace motorhum {

struct BandEdges {
  int from_rpm;
  int to_rpm;
  SoundState state;
  Crackle crackle = Crackle::kNone;
  BandExtras extras = {};
};

inline constexpr BandExtras kTurbo{.turbo = true};
inline constexpr BandExtras kTurboNoFlames{.turbo = true, .flames = false};

// The bands that the kinds of set differ in.
struct LayerCuts {
  int lowest_in_6000 = 7000;  // the lowest layer that the band stops
  int lowest_in_4000 = 6000;
  int early_in_4000 = 0;  // and the one that it stops only if it has yet to sound
  int early_in_3000 = 0;
};

inline constexpr LayerCuts kStockCuts{.lowest_in_4000 = 5000, .early_in_3000 = 4000};
inline constexpr LayerCuts kAftermarketCuts;
inline constexpr LayerCuts kTitaniumCuts{.lowest_in_6000 = 6000};
inline constexpr LayerCuts kMustangCuts{.early_in_4000 = 5000, .early_in_3000 = 4000};

constexpr ReleaseBand CarBand(const BandEdges& edges, const LayerCuts& cuts) {
  ReleaseBand band{edges.from_rpm, edges.to_rpm, edges.state, role::Blips(6000), edges.crackle};
  band.extras = edges.extras;
  switch (edges.state) {
    case SoundState::kTopFall:
      band.stops = band.stops.Without(role::Blip(10000));
      break;
    case SoundState::kCoastDown6000:
      band.stops = role::Blips(cuts.lowest_in_6000);
      break;
    case SoundState::kCoastDown4000:
      band.stops = role::Blips(cuts.lowest_in_4000);
      band.stops_if_early = cuts.early_in_4000;
      break;
    case SoundState::kCoastDown3000:
      band.stops = role::Blips(5000);
      band.stops_if_early = cuts.early_in_3000;
      break;
    default:
      break;
  }
  return band;
}

template <const auto& kEdges, const LayerCuts& kCuts>
inline constexpr auto kCarBands = [] {
  std::array<ReleaseBand, std::size(kEdges)> bands{};
  for (std::size_t i = 0; i < bands.size(); ++i) bands[i] = CarBand(kEdges[i], kCuts);
  return bands;
}();

}  // namespace motorhum
