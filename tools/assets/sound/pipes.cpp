#include "assets/sound/pipes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace motorhum::sound {
namespace {

// Walls and open ends give back less of the treble.
constexpr double kWallHertz = 3200;

double RoundTrip(double metres) { return 2 * metres / kSoundInExhaust; }

// A wave on its way to the far end and back.
class Echo {
 public:
  explicit Echo(double seconds) : line_(std::max<std::size_t>(1, Samples(seconds))) {}

  float Arriving() const { return line_[place_]; }
  void Send(float sample) {
    line_[place_] = wall_.Step(sample);
    if (++place_ == line_.size()) place_ = 0;
  }

 private:
  Signal line_;
  std::size_t place_ = 0;
  Filter wall_ = Filter::GentleLowPass(kWallHertz);
};

// The chambers all open into one another, so their modes are many and unevenly spaced, as those
// of a real can are; a single comb would sound like a drainpipe.
Signal ThroughChambers(Signal signal, const Exhaust& exhaust) {
  std::vector<Echo> chambers;
  chambers.reserve(exhaust.chambers.size());
  for (const double metres : exhaust.chambers) chambers.emplace_back(RoundTrip(metres));
  const float share = 1.F / chambers.size();
  const float echo = exhaust.echo;
  for (float& sample : signal) {
    float mean = 0;
    for (const Echo& chamber : chambers) mean += share * chamber.Arriving();
    for (Echo& chamber : chambers) chamber.Send(sample + echo * (chamber.Arriving() - 2 * mean));
    // What stands in the chambers can swell the direct wave, but never cancel it.
    sample -= (1 - exhaust.straight) * 1.6F * echo * mean;
  }
  return signal;
}

Signal ThroughSilencer(Signal signal, const Exhaust& exhaust) {
  signal = ThroughChambers(std::move(signal), exhaust);
  Signal out = Filter::LowPass(exhaust.packing_hertz, 0.6)(signal);
  Mix(out, Filter::GentleHighPass(exhaust.packing_hertz)(std::move(signal)), -exhaust.leak);
  out = Coloured(std::move(out), exhaust.resonances);
  return Filter::GentleHighPass(exhaust.outlet_hertz)(std::move(out));
}

// Smears each pulse in time and leaves the spectrum as it is.
Signal Scattered(Signal signal, double milliseconds) {
  constexpr float kShare = 0.42F;
  const std::size_t delay = Samples(milliseconds / 1000);
  Signal held(signal.size());
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const float before = i < delay ? 0 : held[i - delay];
    held[i] = signal[i] + kShare * before + kAboveDenormal;
    signal[i] = before - kShare * held[i];
  }
  return signal;
}

}  // namespace

Signal ThroughPipe(Signal signal, double round_trip_seconds, double reflection) {
  Echo echo(round_trip_seconds);
  for (float& sample : signal) {
    sample -= static_cast<float>(reflection) * echo.Arriving();
    echo.Send(sample);
  }
  return signal;
}

Signal ThroughExhaust(const std::vector<Signal>& ports, const Voice& voice) {
  const double reflection = voice.exhaust.reflection;
  std::vector<Signal> collectors(voice.banks.size(), Signal(ports.front().size()));
  for (std::size_t i = 0; i < ports.size(); ++i) {
    const Cylinder& cylinder = voice.cylinders[i];
    const double trip = RoundTrip(cylinder.header);
    Mix(collectors[cylinder.bank], ThroughPipe(ports[i], trip, 0.6 * reflection), 1,
        Samples(trip / 2));
  }
  Signal pipes(ports.front().size());
  for (std::size_t i = 0; i < collectors.size(); ++i) {
    Mix(pipes, ThroughPipe(std::move(collectors[i]), RoundTrip(voice.banks[i].pipe), reflection));
  }
  return ThroughSilencer(std::move(pipes), voice.exhaust);
}

Signal BesideTheVehicle(const Signal& signal) {
  struct Reflection {
    double milliseconds;
    double gain;
  };
  static constexpr std::array<Reflection, 7> kReflections{{{0.7, 0.25},
                                                           {3.1, 0.17},
                                                           {5.3, -0.14},
                                                           {8.9, 0.12},
                                                           {13.7, -0.09},
                                                           {19.3, 0.07},
                                                           {27.1, -0.05}}};
  const Signal dulled = Filter::GentleLowPass(4500)(signal);
  Signal heard = signal;
  for (const auto& [milliseconds, gain] : kReflections) {
    Mix(heard, dulled, gain, Samples(milliseconds / 1000));
  }
  for (const double milliseconds : {0.43, 1.13, 2.71}) {
    heard = Scattered(std::move(heard), milliseconds);
  }
  return heard;
}

}  // namespace motorhum::sound
