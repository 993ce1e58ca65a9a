// The layers of a blip are consecutive slices of one sweep along the blip clock's table. This
// works out where each is cut, from the delays that the layers are started with.
#pragma once

#include <functional>
#include <optional>

#include "assets/sound/drive.h"
#include "assets/sound/dsp.h"
#include "assets/sound/voice.h"
#include "players/catalogue/catalogue.h"

namespace motorhum::sound {

inline constexpr double kLayerOverlap = 0.005;

// In seconds of the clock's clip.
struct LayerCut {
  double from = 0;
  double hand_over = 0;  // where the next layer comes in, in a blip from idle
  double to = 0;         // later, if a blip from some higher speed leaves it alone for longer
};

const PlayerRow& ClockOf(const Catalogue& catalogue, const SoundSetRow& set);

// Nothing for a layer that a blip from idle starts only a second late.
std::optional<LayerCut> CutOf(const Catalogue& catalogue, const PlayerRow& layer);

// `play` sounds the sweep, the same way each time it is asked.
Signal BlipLayer(const Catalogue& catalogue, const PlayerRow& layer, const Voice& voice,
                 const std::function<Signal(const Drive&)>& play);

}  // namespace motorhum::sound
