// Sampled sound and the few filters that the clips are made with. Everything here works offline,
// on a whole signal at a time.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <vector>

namespace motorhum::sound {

using Signal = std::vector<float>;

inline constexpr int kSampleRate = 44100;
inline constexpr double kTwoPi = 2 * std::numbers::pi;

// Keeps a dying tail out of the denormal range, where arithmetic is many times slower.
inline constexpr float kAboveDenormal = 1e-20F;

inline std::size_t Samples(double seconds) { return std::lround(seconds * kSampleRate); }
inline double TimeOf(std::size_t sample) { return static_cast<double>(sample) / kSampleRate; }
inline double Gain(double decibels) { return std::pow(10.0, decibels / 20); }
inline double Decibels(double gain) { return 20 * std::log10(gain); }

// How far `value` has come from `from` to `to`, held between 0 and 1.
double Ramp(double value, double from, double to);
double SmoothRamp(double value, double from, double to);

// The same numbers from the same name on every machine, which <random> does not promise.
class Dice {
 public:
  explicit Dice(std::string_view name);

  double Uniform();  // 0 to 1
  double Between(double low, double high) { return std::lerp(low, high, Uniform()); }
  double Normal();  // deviation 1, never beyond 3
  bool Chance(double probability) { return Uniform() < probability; }

 private:
  std::uint64_t state_ = 0;
};

// A second-order filter.
class Filter {
 public:
  static constexpr double kFlat = std::numbers::sqrt2 / 2;

  static Filter LowPass(double hertz, double q = kFlat);
  static Filter HighPass(double hertz, double q = kFlat);
  static Filter BandPass(double hertz, double q);
  static Filter Peak(double hertz, double q, double decibels);
  // These two slope by only 6 dB an octave.
  static Filter GentleLowPass(double hertz);
  static Filter GentleHighPass(double hertz);

  float Step(float in) {
    const double out = b0_ * in + z1_ + kAboveDenormal;
    z1_ = b1_ * in - a1_ * out + z2_;
    z2_ = b2_ * in - a2_ * out;
    return static_cast<float>(out);
  }
  Signal operator()(Signal signal) const;

 private:
  Filter(double b0, double b1, double b2, double a0, double a1, double a2);

  double b0_, b1_, b2_, a1_, a2_;
  double z1_ = 0, z2_ = 0;
};

// A mode of a pipe, a box or a casting.
struct Resonance {
  double hertz = 0;
  double q = 1;
  double decibels = 0;
};

// `signal` with the resonances laid over it, and what they alone make of it.
Signal Coloured(Signal signal, const std::vector<Resonance>& resonances);
Signal Rung(const Signal& signal, const std::vector<Resonance>& resonances);

// White noise that follows `envelope`.
Signal GatedNoise(Signal envelope, Dice& dice);

// Adds a swell and an exponential decay that begin at `time`, which may lie between two samples.
// The onset is rounded, so it does not alias.
void AddPulse(Signal& signal, double time, double height, double attack, double decay);

// Adds `part` from sample `at` on, as far as it fits.
void Mix(Signal& into, const Signal& part, double gain = 1, std::size_t at = 0);

// Silence stands in for what lies beyond the end.
Signal Slice(const Signal& signal, std::size_t from, std::size_t count);

// Multiplies by `envelope(seconds)`.
template <typename Envelope>
Signal Shaped(Signal signal, Envelope envelope) {
  for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= envelope(TimeOf(i));
  return signal;
}

// Straight fades at both ends.
Signal Faded(Signal signal, double in_seconds, double out_seconds);

double Rms(const Signal& signal);
Signal WithRms(Signal signal, double decibels);
Signal WithPeak(Signal signal, double decibels);

}  // namespace motorhum::sound
