#include "assets/sound/drive.h"

#include <algorithm>
#include <array>

namespace motorhum::sound {
namespace {

constexpr double kUnburntStrength = 0.25;  // a cylinder that only pumps
constexpr int kMostMisses = 2;
constexpr double kLoadedScatter = 0.045;
constexpr double kSlack = 0.025;  // under half a semitone
constexpr double kJitterDegrees = 0.3;

// No engine holds its speed: it wanders by a few parts in a thousand, most with the throttle shut.
// The waves fit into `period`, so a loop ends as it began.
class Wander {
 public:
  Wander(double period, Dice& dice) {
    for (Wave& wave : waves_) {
      wave.hertz = std::max(1.0, std::round(wave.hertz * dice.Between(0.8, 1.2) * period)) / period;
      wave.phase = dice.Uniform();
    }
  }

  double At(double time, double load) const {
    double sum = 0;
    for (const Wave& wave : waves_) sum += std::sin(kTwoPi * (wave.hertz * time + wave.phase));
    return 1 + sum * std::lerp(0.0022, 0.0009, load);
  }

 private:
  struct Wave {
    double hertz = 0;
    double phase = 0;
  };

  std::array<Wave, 5> waves_{{{0.9}, {2.1}, {3.7}, {6.3}, {11}}};
};

// Decides how each charge burns.
class Burner {
 public:
  Burner(const Voice& voice, Dice& dice)
      : combustion_(voice.combustion), idle_rpm_(voice.speeds.idle), dice_(dice) {
    Dice build(voice.name);
    for (std::size_t i = 0; i < voice.cylinders.size(); ++i) {
      cylinders_.push_back({.health = 1 + combustion_.imbalance * build.Between(-1, 1)});
    }
  }

  Firing Fire(int cylinder, double time, const Instant& instant) {
    State& state = cylinders_[cylinder];
    const double shut = (1 - instant.load) * (1 - instant.load);
    const bool fouled = state.misses < kMostMisses && dice_.Chance(combustion_.misfire * shut);
    const bool missed = fouled || !instant.spark;
    const double slow = std::sqrt(std::min(1.0, idle_rpm_ / instant.rpm));
    const double scatter = std::lerp(kLoadedScatter, combustion_.lope, shut * slow);
    Firing firing{time, cylinder, instant.rpm, instant.load, state.health};
    firing.time += dice_.Normal() * kJitterDegrees * (1 + shut) / (6 * instant.rpm);
    firing.strength *= std::exp(dice_.Normal() * scatter);
    if (missed) {
      firing.strength *= kUnburntStrength;
      firing.load = 0;
    } else if (state.misses > 0) {
      // A miss sweeps the cylinder clean, so the next charge burns hard.
      firing.strength *= 1.3;
      firing.load = std::lerp(firing.load, 1.0, 0.6);
    }
    state.misses = missed ? state.misses + 1 : 0;
    return firing;
  }

 private:
  struct State {
    double health = 1;
    int misses = 0;  // in a row
  };

  const Combustion& combustion_;
  double idle_rpm_;
  Dice& dice_;
  std::vector<State> cylinders_;
};

void FitWholeCycles(Run& run, double turns_a_cycle, double seconds) {
  const std::size_t start = Samples(Run::kWarmUp);
  const double cycles =
      (run.TurnsAt(start + Samples(seconds)) - run.TurnsAt(start)) / turns_a_cycle;
  for (double& turns : run.turns) turns *= std::round(cycles) / cycles;
}

std::vector<Firing> FiringsOf(const Run& run, const Voice& voice, Dice& dice) {
  Burner burner(voice, dice);
  std::vector<Firing> firings;
  for (int cylinder = 0; cylinder < std::ssize(voice.cylinders); ++cylinder) {
    double due = voice.cylinders[cylinder].angle / 360;
    while (due <= run.turns.front()) due += voice.turns_a_cycle();
    for (std::size_t i = 1; i < run.turns.size(); ++i) {
      if (run.turns[i] < due) continue;
      const double stride = i - 1 + Ramp(due, run.turns[i - 1], run.turns[i]);
      firings.push_back(burner.Fire(cylinder, stride * TimeOf(Run::kStride), run.instants[i]));
      due += voice.turns_a_cycle();
    }
  }
  return firings;
}

}  // namespace

double SpeedAt(std::span<const int> rpm, double step, double time) {
  const auto line = [&](double steps) {
    const double place = std::clamp(steps - 0.5, 0.0, rpm.size() - 1.0);
    const std::size_t below = place;
    return std::lerp(rpm[below], rpm[std::min(below + 1, rpm.size() - 1)], place - below);
  };
  const auto mean = [&](double reach) {
    constexpr int kTaps = 8;
    double sum = 0;
    for (int tap = 0; tap < kTaps; ++tap) {
      sum += line(time / step + reach * ((2 * tap + 1.0) / kTaps - 1));
    }
    return sum / kTaps;
  };
  // A flywheel knows no corners, and a table that repeats an entry would be heard as stairs. The
  // line is evened out over several steps, as far as it can be without going out of tune.
  const double close = mean(0.4);
  const double slack = kSlack * close;
  return close + slack * std::tanh((mean(2.5) - close) / slack);
}

Run::Run(const Voice& voice, const Drive& drive, Dice& dice) {
  const Wander wander(drive.loop ? drive.seconds : 10, dice);
  const std::size_t strides = Samples(kWarmUp + drive.seconds + kOverrun) / kStride + 2;
  double turned = drive.turns_ahead;
  for (std::size_t i = 0; i <= strides; ++i) {
    const double time = TimeOf(i * kStride) - kWarmUp;
    const Instant& instant = instants.emplace_back(drive.at(time));
    turned += instant.rpm / 60 * wander.At(time, instant.load) * TimeOf(kStride);
    turns.push_back(turned);
  }
  if (drive.loop) FitWholeCycles(*this, voice.turns_a_cycle(), drive.seconds);
  firings = FiringsOf(*this, voice, dice);
}

double Run::TurnsAt(std::size_t sample) const {
  const std::size_t i = sample / kStride;
  return turns[i] + (turns[i + 1] - turns[i]) * (sample % kStride) / kStride;
}

}  // namespace motorhum::sound
