/*
 * Makes signals out of random draws, pulses and second-order filters, and sets their levels.
 * Functions that take a signal by value return it changed, so a caller can move its signal in to
 * spare a copy; AddPulse and Mix add in place instead. Each draw moves the state of a Dice on, so
 * the order of calls decides which numbers a sound gets.
 */
#include "assets/sound/dsp.h"

#include <algorithm>
#include <utility>

namespace motorhum::sound {
namespace {

struct Tuning {
  Tuning(double hertz, double q)
      : cosine(std::cos(kTwoPi * hertz / kSampleRate)),
        alpha(std::sin(kTwoPi * hertz / kSampleRate) / (2 * q)) {}

  double cosine;
  double alpha;
};

// The tangent makes up for the way the bilinear transform squeezes high frequencies, so the corner
// lands on `hertz` itself.
double Warped(double hertz) { return std::tan(std::numbers::pi * hertz / kSampleRate); }

Signal Scaled(Signal signal, double gain) {
  return Shaped(std::move(signal), [gain](double) { return gain; });
}

}  // namespace

// `from` may lie above `to`, which turns the ramp round: Ramp(0.9, 1, 0.8) is -0.1 / -0.2 = 0.5.
// The two must differ, as their distance is the divisor.
double Ramp(double value, double from, double to) {
  return std::clamp((value - from) / (to - from), 0.0, 1.0);
}

double SmoothRamp(double value, double from, double to) {
  const double share = Ramp(value, from, to);
  return share * share * (3 - 2 * share);
}

// FNV-1a for the seed, SplitMix64 for the sequence.
Dice::Dice(std::string_view name) : state_(0xcbf29ce484222325) {
  // Unsigned, or a letter beyond ASCII would give another seed where char is signed.
  for (const unsigned char letter : name) state_ = (state_ ^ letter) * 0x100000001b3;
}

double Dice::Uniform() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  // The top 53 bits fill the precision of a double, so the result can be 0 but never 1.
  return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

double Dice::Normal() {
  double sum = 0;
  // Each draw has a variance of 1/3, so the three together have 1.
  for (int i = 0; i < 3; ++i) sum += Between(-1, 1);
  return sum;
}

Filter::Filter(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

Filter Filter::LowPass(double hertz, double q) {
  const auto [cosine, alpha] = Tuning(hertz, q);
  return {(1 - cosine) / 2, 1 - cosine, (1 - cosine) / 2, 1 + alpha, -2 * cosine, 1 - alpha};
}

Filter Filter::HighPass(double hertz, double q) {
  const auto [cosine, alpha] = Tuning(hertz, q);
  return {(1 + cosine) / 2, -1 - cosine, (1 + cosine) / 2, 1 + alpha, -2 * cosine, 1 - alpha};
}

Filter Filter::BandPass(double hertz, double q) {
  const auto [cosine, alpha] = Tuning(hertz, q);
  return {alpha, 0, -alpha, 1 + alpha, -2 * cosine, 1 - alpha};
}

Filter Filter::Peak(double hertz, double q, double decibels) {
  const auto [cosine, alpha] = Tuning(hertz, q);
  // Half the decibels, because `lift` multiplies above and divides below: for 6 dB it is 1.41, and
  // the gain at the centre is 1.41 * 1.41, about 2.
  const double lift = Gain(decibels / 2);
  return {1 + alpha * lift, -2 * cosine, 1 - alpha * lift,
          1 + alpha / lift, -2 * cosine, 1 - alpha / lift};
}

Filter Filter::GentleLowPass(double hertz) {
  const double k = Warped(hertz);
  return {k, k, 0, k + 1, k - 1, 0};
}

Filter Filter::GentleHighPass(double hertz) {
  const double k = Warped(hertz);
  return {1, -1, 0, k + 1, k - 1, 0};
}

Signal Filter::operator()(Signal signal) const {
  // A copy runs, so the filter's own state stays as it was and each signal starts from the same
  // point.
  Filter running = *this;
  for (float& sample : signal) sample = running.Step(sample);
  return signal;
}

Signal Coloured(Signal signal, const std::vector<Resonance>& resonances) {
  for (const Resonance& mode : resonances) {
    signal = Filter::Peak(mode.hertz, mode.q, mode.decibels)(std::move(signal));
  }
  return signal;
}

Signal Rung(const Signal& signal, const std::vector<Resonance>& resonances) {
  Signal rung(signal.size());
  // Neighbouring modes swing opposite ways, or they would cancel in between.
  double sign = 1;
  for (const Resonance& mode : resonances) {
    Mix(rung, Filter::BandPass(mode.hertz, mode.q)(signal), sign * Gain(mode.decibels));
    sign = -sign;
  }
  return rung;
}

Signal GatedNoise(Signal envelope, Dice& dice) {
  for (float& sample : envelope) sample *= 2 * dice.Uniform() - 1;
  return envelope;
}

void AddPulse(Signal& signal, double time, double height, double attack, double decay) {
  constexpr double kDecaysHeard = 8;
  constexpr double kAttacksToFull = 3;
  const std::size_t first = std::ceil(std::max(time, 0.0) * kSampleRate);
  const std::size_t end = std::min(signal.size(), first + Samples(kDecaysHeard * decay));
  const double fall = std::exp(-TimeOf(1) / decay);
  // The first sample falls at or after `time`, so the decay may already be under way: a pulse at
  // 0.001 s starts on sample 45, 0.9 of a sample late.
  double level = height * std::exp((time - TimeOf(first)) / decay);
  std::size_t i = first;
  for (; i < end && TimeOf(i) < time + kAttacksToFull * attack; ++i, level *= fall) {
    const double swell = (TimeOf(i) - time) / attack;
    signal[i] += level * (1 - std::exp(-swell * swell));
  }
  // After three attacks the swell stands at 1 - exp(-9), near enough to 1 to leave out.
  for (; i < end; ++i, level *= fall) signal[i] += level;
}

void Mix(Signal& into, const Signal& part, double gain, std::size_t at) {
  const std::size_t end = std::min(into.size(), at + part.size());
  for (std::size_t i = at; i < end; ++i) into[i] += static_cast<float>(gain) * part[i - at];
}

Signal Slice(const Signal& signal, std::size_t from, std::size_t count) {
  // Both ends are held inside the signal, as an iterator may not go past its end; resize then pads
  // with zeros up to `count`.
  Signal slice(signal.begin() + std::min(from, signal.size()),
               signal.begin() + std::min(from + count, signal.size()));
  slice.resize(count);
  return slice;
}

Signal Faded(Signal signal, double in_seconds, double out_seconds) {
  const double end = TimeOf(signal.size());
  return Shaped(std::move(signal), [=](double time) {
    return Ramp(time, 0, in_seconds) * Ramp(time, end, end - out_seconds);
  });
}

double Rms(const Signal& signal) {
  double energy = 0;
  for (const float sample : signal) energy += static_cast<double>(sample) * sample;
  return std::sqrt(energy / signal.size());
}

Signal WithRms(Signal signal, double decibels) {
  // Divides by the level, so the signal must be neither empty nor silent.
  const double gain = Gain(decibels) / Rms(signal);
  return Scaled(std::move(signal), gain);
}

Signal WithPeak(Signal signal, double decibels) {
  const auto [lowest, highest] = std::ranges::minmax(signal);
  return Scaled(std::move(signal), Gain(decibels) / std::max(-lowest, highest));
}

}  // namespace motorhum::sound
