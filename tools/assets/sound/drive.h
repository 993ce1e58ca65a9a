// What the driver does to the engine over the length of a clip, and the turning of the crank and
// the firings that follow from it.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "assets/sound/dsp.h"
#include "assets/sound/voice.h"

namespace motorhum::sound {

struct Instant {
  double rpm = 0;
  double load = 0;  // 0 with the throttle shut, as at idle; 1 with it wide open
  bool spark = true;
};

// Unburnt fuel going off in the pipe.
struct Bang {
  double time = 0;
  double strength = 1;
};

struct Drive {
  double seconds = 0;
  // Also asked for times before 0, when the engine runs warm, and a little past a loop's end.
  std::function<Instant(double time)> at;
  bool loop = false;       // bends the speed a hair so that whole cycles fill `seconds`
  double turns_ahead = 0;  // where the crank stands at the outset
  std::vector<Bang> bangs;
};

// The speed of a table at `time`: a smooth line through the middle of each step.
double SpeedAt(std::span<const int> rpm, double step, double time);

struct Firing {
  double time = 0;
  int cylinder = 0;
  double rpm = 0;
  double load = 0;  // 0 where the charge did not burn
  double strength = 1;
};

// A drive played out. Its times count from the start of the warm-up.
struct Run {
  static constexpr double kWarmUp = 0.2;
  static constexpr double kOverrun = 0.08;  // what a loop folds back over its start
  static constexpr std::size_t kStride = 32;

  Run(const Voice& voice, const Drive& drive, Dice& dice);

  std::size_t samples() const { return (instants.size() - 1) * kStride; }
  double TurnsAt(std::size_t sample) const;

  std::vector<Instant> instants;  // one each kStride samples
  std::vector<double> turns;      // of the crank, at the same times
  std::vector<Firing> firings;
};

}  // namespace motorhum::sound
