// Measurements of rendered engine sound: level, pitch, holes, clicks and loop seams. A sound is
// mono at 44100 Hz, and times are seconds from its start.
#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>
#include <span>
#include <vector>

namespace motorhum::measure {

using Sound = std::span<const float>;

inline constexpr double kRate = 44100;

// As much of that stretch as the sound has.
inline Sound Between(Sound sound, double from, double to) {
  const auto sample = [&](double time) {
    return std::clamp<long>(std::lround(time * kRate), 0, std::ssize(sound));
  };
  return sound.subspan(sample(from), std::max(0L, sample(to) - sample(from)));
}

inline double Seconds(Sound sound) { return sound.size() / kRate; }

inline float Peak(Sound sound) {
  float peak = 0;
  for (const float sample : sound) peak = std::max(peak, std::abs(sample));
  return peak;
}

// The RMS against full scale; -200 for silence.
inline double Decibels(Sound sound) {
  double energy = 0;
  for (const float sample : sound) energy += sample * sample;
  return 10 * std::log10(energy / std::max<std::size_t>(1, sound.size()) + 1e-20);
}

struct Silence {
  double from = 0;
  double seconds = 0;
};

// The longest stretch that stays under -60 dB.
inline Silence LongestSilence(Sound sound) {
  Silence longest;
  std::size_t start = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    if (std::abs(sound[i]) > 0.001F) start = i + 1;
    const double seconds = (i + 1 - start) / kRate;
    if (seconds > longest.seconds) longest = {start / kRate, seconds};
  }
  return longest;
}

// The sharpest bend of the wave within `within` seconds of `time`, over the sharpest in the 0.15 s
// to either side. An engine is all edges, so it reads about 1; a click reads 2 or more.
inline double ClickAt(Sound sound, double time, double within = 0.004) {
  const auto sharpest = [&](double from, double to) {
    const Sound part = Between(sound, from, to);
    float bend = 0;
    for (std::size_t i = 2; i < part.size(); ++i) {
      bend = std::max(bend, std::abs(part[i] - 2 * part[i - 1] + part[i - 2]));
    }
    return bend;
  };
  constexpr float kInaudible = 0.001F;
  const double from = time - within;
  const double to = time + within;
  return sharpest(from, to) /
         std::max({sharpest(from - 0.15, from), sharpest(to, to + 0.15), kInaudible});
}

// ClickAt where a loop's end meets its start.
inline double SeamOf(Sound loop) {
  std::vector<float> twice(loop.begin(), loop.end());
  twice.insert(twice.end(), loop.begin(), loop.end());
  return ClickAt(twice, Seconds(loop), 3 / kRate);
}

// Magnitudes up to 5.5 kHz, finely enough spaced to be read at any frequency.
class Spectrum {
 public:
  explicit Spectrum(Sound sound) {
    const std::size_t count = sound.size() / kThinning;
    std::size_t size = 2;
    while (size < 2 * count) size *= 2;
    bins_.resize(size);
    for (std::size_t i = 0; i < count * kThinning; ++i) bins_[i / kThinning] += sound[i];
    for (std::size_t i = 0; i < count; ++i) {
      bins_[i] *= 1 - std::cos(2 * std::numbers::pi * (i + 0.5) / count);
    }
    Transform();
  }

  double At(double hertz) const {
    const double place = hertz * kThinning / kRate * bins_.size();
    const std::size_t below = place;
    if (below + 1 >= bins_.size() / 2) return 0;
    return std::lerp(std::sqrt(std::norm(bins_[below])), std::sqrt(std::norm(bins_[below + 1])),
                     place - below);
  }

 private:
  static constexpr std::size_t kThinning = 4;

  // A radix-2 FFT in place.
  void Transform() {
    const std::size_t size = bins_.size();
    for (std::size_t i = 1, mirrored = 0; i < size; ++i) {
      for (std::size_t bit = size / 2; ((mirrored ^= bit) & bit) == 0;) bit /= 2;
      if (i < mirrored) std::swap(bins_[i], bins_[mirrored]);
    }
    for (std::size_t half = 1; half < size; half *= 2) {
      const std::complex<double> step = std::polar(1.0, -std::numbers::pi / half);
      std::complex<double> turn = 1;
      for (std::size_t k = 0; k < half; ++k, turn *= step) {
        for (std::size_t i = k; i < size; i += 2 * half) {
          const std::complex<double> odd = bins_[i + half] * turn;
          bins_[i + half] = bins_[i] - odd;
          bins_[i] += odd;
        }
      }
    }
  }

  std::vector<std::complex<double>> bins_;
};

// How many semitones the sound lies above `firing_hertz`: the shift, of four at most either way,
// at which the firing rate and its overtones gather the most. It cannot tell octaves apart, and
// neither can an ear beside a V engine, whose banks each fire at half the rate.
inline double SemitonesOff(Sound sound, double firing_hertz) {
  constexpr int kStepsASemitone = 8;
  const Spectrum spectrum(sound);
  const int harmonics = std::clamp(static_cast<int>(1200 / firing_hertz), 6, 16);
  double best_shift = 0;
  double best_sum = -1;
  for (int step = -4 * kStepsASemitone; step <= 4 * kStepsASemitone; ++step) {
    const double shift = static_cast<double>(step) / kStepsASemitone;
    const double hertz = firing_hertz * std::exp2(shift / 12);
    double sum = 0;
    for (int harmonic = 1; harmonic <= harmonics; ++harmonic) {
      sum += std::sqrt(spectrum.At(harmonic * hertz));
    }
    if (sum > best_sum) {
      best_sum = sum;
      best_shift = shift;
    }
  }
  return best_shift;
}

struct Pitch {
  double time = 0;
  double rpm = 0;
  double semitones = 0;  // above that speed
};

// The pitch against a speed that is given for each `step` seconds: an RPM table, or `rpm1` frame by
// frame. It is read every 0.1 s, wherever the speed is steady or slow, which is to say that it
// keeps within two semitones from 0.1 s before the turns that are heard until 0.1 s after them.
// A speed of 0 keeps a stretch out.
inline std::vector<Pitch> PitchAlong(Sound sound, std::span<const int> rpm, double step,
                                     double firings_per_rev) {
  constexpr double kTurnsHeard = 9;
  constexpr double kSettling = 0.1;
  const double end = std::min(Seconds(sound), rpm.size() * step);
  const auto entry = [&](double time) {
    return rpm.begin() + std::clamp<long>(time / step, 0, std::ssize(rpm) - 1);
  };
  std::vector<Pitch> pitches;
  for (int tenth = 0; tenth < 10 * end; ++tenth) {
    const double time = (tenth + 0.5) / 10;
    const double speed = *entry(time);
    if (speed <= 0) continue;
    const double half = std::max(0.05, kTurnsHeard / 2 * 60 / speed);
    if (time < half + kSettling || time + half > end) continue;
    const auto [lowest, highest] = std::minmax_element(entry(time - half - kSettling + 0.001),
                                                       entry(time + half + kSettling - 0.001) + 1);
    if (*highest > *lowest * std::exp2(2.0 / 12)) continue;
    const std::span middle(entry(time - half / 2), entry(time + half / 2 - 0.001) + 1);
    const double mean = std::accumulate(middle.begin(), middle.end(), 0.0) / middle.size();
    const Sound heard = Between(sound, time - half, time + half);
    pitches.push_back({time, mean, SemitonesOff(heard, mean / 60 * firings_per_rev)});
  }
  return pitches;
}

}  // namespace motorhum::measure
