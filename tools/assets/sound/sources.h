// The places where a running engine makes its noise. Each gives the whole run at a level of its
// own; the engine brings them into balance.
#pragma once

#include <vector>

#include "assets/sound/drive.h"
#include "assets/sound/dsp.h"
#include "assets/sound/voice.h"

namespace motorhum::sound {

// The pressure pulses of the firings, through the exhaust.
Signal ExhaustNote(const Voice& voice, const Run& run, Dice& dice);

// The turbulence of each pulse, through the exhaust.
Signal Rasp(const Voice& voice, const Run& run, Dice& dice);

// The cylinders' gulps of air, through the runners and the air box.
Signal IntakeRoar(const Voice& voice, const Run& run, Dice& dice);

// Valves seating and pistons slapping.
Signal Clatter(const Voice& voice, const Run& run, Dice& dice);

// Thin metal, struck by each firing.
Signal Ring(const Voice& voice, const Run& run, Dice& dice);

// The voice's own whines, or any others.
Signal GearWhine(const Voice& voice, const Run& run, Dice& dice);
Signal Whining(const std::vector<Whine>& whines, const Run& run, Dice& dice);

// Bangs in the pipe, with `samples` of room for them.
Signal Banging(const Voice& voice, const std::vector<Bang>& bangs, std::size_t samples, Dice& dice);

}  // namespace motorhum::sound
