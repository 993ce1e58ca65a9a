#include "assets/sound/engine.h"

#include <algorithm>
#include <utility>

#include "assets/sound/pipes.h"
#include "assets/sound/sources.h"

namespace motorhum::sound {
namespace {

// No clip peaks much above this, which leaves room for overlapping layers and their reverb.
constexpr double kCeiling = 0.4;
constexpr double kBangDecibels = -3;  // the peak of a full bang, before the ceiling rounds it
constexpr double kSubsonicHertz = 28;

// Decibels at the four corners of speed and load.
struct Law {
  double At(double height, double load) const {
    return std::lerp(std::lerp(idle, overrun, height), std::lerp(pulling, flat_out, height), load);
  }

  double idle, overrun;      // throttle shut
  double pulling, flat_out;  // throttle open
};

constexpr Law kLoudness{-29.5, -25.8, -25.3, -20.2};

struct Source {
  Signal (*play)(const Voice&, const Run&, Dice&);
  double Levels::*level;  // none for the exhaust note, which the others are measured against
  Law law;
};

constexpr std::array<Source, 6> kSources{{
    {ExhaustNote, nullptr, {0, 0, 0, 0}},
    {Rasp, &Levels::rasp, {-4, 1, -2, 0}},
    {IntakeRoar, &Levels::intake, {-10, -6, -2, 0}},
    {Clatter, &Levels::clatter, {0, 0, -4, -5}},
    {Ring, &Levels::ring, {0, 2, -2, -2}},
    {GearWhine, &Levels::whine, {-5, -3, -7, -5}},
}};

// Everything that lies between the sources and the ear, but for the cabin.
Signal Outdoors(const Signal& signal) {
  return Filter::HighPass(kSubsonicHertz)(BesideTheVehicle(signal));
}

Signal Rounded(Signal signal) {
  for (float& sample : signal) sample = kCeiling * std::tanh(sample / static_cast<float>(kCeiling));
  // Lopsided pulses leave an offset behind when their tops are rounded.
  return Filter::GentleHighPass(8)(std::move(signal));
}

// The crank stands at the same angle at both ends, so what follows the end can be faded into what
// follows the start without a seam.
void FoldOverrun(Signal& loop, const Signal& overrun) {
  for (std::size_t i = 0; i < overrun.size(); ++i) {
    loop[i] = std::lerp(overrun[i], loop[i], SmoothRamp(i, 0, overrun.size()));
  }
}

}  // namespace

Engine::Engine(Voice voice) : voice_(std::move(voice)), trims_(kSources.size()) {
  Dice dice(voice_.name);
  for (int probe = 0; probe < kProbes; ++probe) {
    for (const double load : {0.0, 1.0}) {
      const Drive drive = Probe(probe, load);
      const Run run(voice_, drive, dice);
      const double height = probe / (kProbes - 1.0);
      for (std::size_t i = 0; i < kSources.size(); ++i) {
        const Source& source = kSources[i];
        const double heard = Rms(Slice(Outdoors(source.play(voice_, run, dice)),
                                       Samples(Run::kWarmUp), Samples(drive.seconds)));
        const double wanted = kLoudness.At(height, load) + voice_.levels.overall +
                              source.law.At(height, load) +
                              (source.level ? voice_.levels.*source.level : 0);
        // A voice may lack a source altogether, and silence needs no gain.
        (load > 0 ? trims_[i].open : trims_[i].shut)[probe] =
            heard > 1e-9 ? wanted - Decibels(heard) : 0;
      }
    }
  }
  const Signal bang = Outdoors(Banging(voice_, {{.time = 0.01}}, Samples(0.2), dice));
  bang_gain_ = Rms(WithPeak(bang, kBangDecibels)) / Rms(bang);
}

Signal Engine::Play(const Drive& drive, std::string_view take) const {
  Dice dice(take);
  const Run run(voice_, drive, dice);
  Signal mix = Bangs(drive, run.samples(), dice);
  for (std::size_t i = 0; i < kSources.size(); ++i) {
    MixTrimmed(mix, kSources[i].play(voice_, run, dice), trims_[i], run);
  }
  mix = Rounded(Filter::LowPass(voice_.cabin_hertz)(Outdoors(mix)));

  const std::size_t start = Samples(Run::kWarmUp);
  Signal clip = Slice(mix, start, Samples(drive.seconds));
  if (drive.loop) FoldOverrun(clip, Slice(mix, start + clip.size(), Samples(Run::kOverrun)));
  return clip;
}

double Engine::Loudness(const Instant& instant) const {
  return kLoudness.At(Height(instant.rpm), instant.load) + voice_.levels.overall;
}

double Engine::Height(double rpm) const {
  return Ramp(std::log(std::max(rpm, 1.0) / voice_.speeds.idle), 0, std::log(Range()));
}

// The top speed over the idle speed. A limiter's clip bounces above the speed that starts it.
double Engine::Range() const { return 1.12 * voice_.speeds.limiter / voice_.speeds.idle; }

// The first probe is the idle itself. The others sweep halfway to their neighbours, so that none
// sits on a single resonance.
Drive Engine::Probe(int probe, double load) const {
  constexpr double kFiringsHeard = 40;
  const double spacing = std::pow(Range(), 1.0 / (kProbes - 1));
  const double rpm = voice_.speeds.idle * std::pow(spacing, probe);
  const double seconds = std::max(0.3, kFiringsHeard * 60 / (rpm * voice_.firings_per_rev()));
  const double sweep = probe == 0 ? 1 : spacing;
  return {seconds, [=](double time) {
            return Instant{rpm * std::pow(sweep, Ramp(time, 0, seconds) - 0.5), load};
          }};
}

void Engine::MixTrimmed(Signal& mix, const Signal& source, const Trim& trim, const Run& run) const {
  const auto gain_at = [&](const Instant& instant) {
    const double place = Height(instant.rpm) * (kProbes - 1);
    const int below = std::min(static_cast<int>(place), kProbes - 2);
    return static_cast<float>(Gain(
        std::lerp(std::lerp(trim.shut[below], trim.shut[below + 1], place - below),
                  std::lerp(trim.open[below], trim.open[below + 1], place - below), instant.load)));
  };
  float gain = gain_at(run.instants.front());
  for (std::size_t start = 0; start < mix.size(); start += Run::kStride) {
    const float step = (gain_at(run.instants[start / Run::kStride + 1]) - gain) / Run::kStride;
    for (std::size_t i = start; i < start + Run::kStride; ++i, gain += step) {
      mix[i] += gain * source[i];
    }
  }
}

Signal Engine::Bangs(const Drive& drive, std::size_t samples, Dice& dice) const {
  Signal bangs(samples);
  if (drive.bangs.empty()) return bangs;
  Mix(bangs, Banging(voice_, drive.bangs, samples, dice), bang_gain_, Samples(Run::kWarmUp));
  return bangs;
}

}  // namespace motorhum::sound
