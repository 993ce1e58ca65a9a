// The plumbing, as delay lines with reflections. Its resonances stay put while the pitch moves,
// which is most of what tells an engine from a buzzer.
#pragma once

#include <vector>

#include "assets/sound/dsp.h"
#include "assets/sound/voice.h"

namespace motorhum::sound {

inline constexpr double kSoundInExhaust = 520;  // metres a second, in hot gas
inline constexpr double kSoundInAir = 345;

// A pipe open at its far end, which sends `reflection` of a wave back upside down.
Signal ThroughPipe(Signal signal, double round_trip_seconds, double reflection);

// From each cylinder's port through its header, its bank's pipe and the silencer to the open air.
Signal ThroughExhaust(const std::vector<Signal>& ports, const Voice& voice);

// Adds what the ground and the bodywork throw back at the listener. Without it every overtone
// peaks at the same instant, and the ear hears a train of clicks.
Signal BesideTheVehicle(const Signal& signal);

}  // namespace motorhum::sound
