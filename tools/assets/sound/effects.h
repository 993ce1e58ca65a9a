// The sounds around an engine that its firings do not make, and the clicks of the screens.
#pragma once

#include <string_view>
#include <vector>

#include "assets/sound/drive.h"
#include "assets/sound/dsp.h"
#include "assets/sound/engine.h"

namespace motorhum::sound {

// The solenoid, then the motor labouring against the crank until it is let go at `release`.
Signal StarterMotor(const Voice& voice, const Drive& drive, double release, Dice& dice);

// The key and the main relay; then the fuel pump, on all but the carburetted two-strokes.
Signal KeyOn(const Voice& voice, Dice& dice);

// A turbine whistling down from `hertz` while the boost blows off.
Signal TurboRelease(double hertz, Dice& dice);

Signal SuperchargerWhine(const Engine& engine, const Drive& drive);

// An impeller surging against the shut throttle, `chirps` times.
Signal SuperchargerChirps(const Voice& voice, int chirps, Dice& dice);

struct Click {
  std::string_view name;
  Signal sound;
};

// Those of the screens, and the clunk of a gear box.
std::vector<Click> Clicks();

}  // namespace motorhum::sound
