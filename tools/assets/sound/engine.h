// A voice made ready to play. It hears each of its sources once across the rev range and keeps the
// gains that balance them, so loudness follows speed and load alone and is the same in every clip.
// Once made, any number of threads may use it.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "assets/sound/drive.h"
#include "assets/sound/dsp.h"
#include "assets/sound/voice.h"

namespace motorhum::sound {

class Engine {
 public:
  explicit Engine(Voice voice);

  const Voice& voice() const { return voice_; }

  // The same `take` of the same drive is the same sound.
  Signal Play(const Drive& drive, std::string_view take) const;

  // How loud the exhaust note is at that instant, in decibels below full scale.
  double Loudness(const Instant& instant) const;

 private:
  // Few enough that a pipe's resonances still swell as the pitch passes through them.
  static constexpr int kProbes = 8;

  // What a source needs, in decibels, from idle up to the top speed.
  struct Trim {
    std::array<double, kProbes> shut{};
    std::array<double, kProbes> open{};
  };

  // 0 at idle, 1 at the top speed, by octaves.
  double Height(double rpm) const;
  double Range() const;
  Drive Probe(int probe, double load) const;
  void MixTrimmed(Signal& mix, const Signal& source, const Trim& trim, const Run& run) const;
  Signal Bangs(const Drive& drive, std::size_t samples, Dice& dice) const;

  Voice voice_;
  std::vector<Trim> trims_;  // one a source
  double bang_gain_ = 1;
};

}  // namespace motorhum::sound
