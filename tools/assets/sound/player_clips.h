// The clip of a player: what each family asks of its set's engine.
#pragma once

#include "assets/sound/dsp.h"
#include "assets/sound/engine.h"
#include "players/catalogue/catalogue.h"

namespace motorhum::sound {

// The clip time at which a falling clip hands over to the idle; its table's end if it never does.
double TimeOfIdleReturn(const PlayerRow& row);

Signal ClipOf(const Catalogue& catalogue, const PlayerRow& row, const Engine& engine);

}  // namespace motorhum::sound
