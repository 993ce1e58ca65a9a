/*
 * Builds each sound from a few shared parts: Tone for anything that spins or rings at a pitch,
 * Hiss for air and friction, and Knock for contact between hard things. The parts are mixed at
 * relative gains, then shaped in time, and WithPeak or WithRms sets the level near the end, so
 * gains inside a sound alter its balance rather than its loudness. Functions that are handed a
 * Dice draw from it in turn, so adding or moving a part changes the random numbers of those after
 * it.
 */
#include "assets/sound/effects.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "assets/sound/pipes.h"
#include "assets/sound/sources.h"

namespace motorhum::sound {
namespace {

constexpr double kWhineUnderEngine = -12;

// A tone whose pitch is `hertz(seconds)`, with harmonics of the given heights.
template <typename Pitch>
Signal Tone(double seconds, std::initializer_list<double> harmonics, Pitch hertz) {
  Signal tone(Samples(seconds));
  double phase = 0;
  for (std::size_t i = 0; i < tone.size(); ++i) {
    // The phase is summed up sample by sample because the pitch moves; multiplying the current
    // pitch by the time would make the phase jump with every change.
    phase += kTwoPi * hertz(TimeOf(i)) / kSampleRate;
    int number = 0;
    for (const double height : harmonics) tone[i] += height * std::sin(++number * phase);
  }
  return tone;
}

// Brought to an RMS of 1, so the gain that a caller mixes it with is its RMS level.
Signal Hiss(double seconds, double hertz, double q, Dice& dice) {
  return WithRms(Filter::BandPass(hertz, q)(GatedNoise(Signal(Samples(seconds), 1), dice)), 0);
}

// Two hard things meeting.
Signal Knock(const std::vector<Resonance>& modes, double decibels, Dice& dice) {
  Signal blow(Samples(0.09));
  AddPulse(blow, 0.001, 1, 80e-6, 0.7e-3);
  // The blow serves as the envelope of its own noise, so the noise dies away with it.
  Mix(blow, GatedNoise(blow, dice), 1.5);
  // The modes can ring on past the 0.09 s of the blow, so the fade keeps the cut from clicking.
  return WithPeak(Faded(Rung(blow, modes), 0.001, 0.03), decibels);
}

Signal Relay(double decibels, Dice& dice) {
  return Knock({{310, 5, -4}, {1450, 14, 0}, {2900, 22, 0}, {4700, 18, -3}}, decibels, dice);
}

Signal FuelPump(Dice& dice) {
  constexpr double kSeconds = 1.5;
  constexpr double kPrimed = 1.25;
  const double full_speed = dice.Between(290, 400);
  // It slows a little as the rail fills.
  Signal pump = Tone(kSeconds, {0.5, 0.35, 0.3, 0.8, 0.2, 0.15, 0.1, 0.3}, [=](double time) {
    // The factors are the run-up, the slowing, the run-down after kPrimed and a slight wobble. At
    // time 0 the first is 0.3 and the others are 1, so a pump with a full speed of 300 Hz starts
    // at 90 Hz.
    return full_speed * (1 - 0.7 * std::exp(-time / 0.06)) * (1 - 0.09 * SmoothRamp(time, 0.2, 1)) *
           (1 - 0.6 * Ramp(time, kPrimed, kSeconds)) * (1 + 0.004 * std::sin(kTwoPi * 23 * time));
  });
  Mix(pump, Hiss(kSeconds, 2100, 1.2, dice), 0.3);
  return WithRms(Faded(BesideTheVehicle(pump), 0.07, kSeconds - kPrimed), -39);
}

// The lever's click, then the dogs taking up the slack of the chain.
Signal GearClunk() {
  // Has dice of its own, so the clunk does not depend on what was made before it.
  Dice dice("gear clunk");
  Signal sound(Samples(0.16));
  Mix(sound, Knock({{1900, 10, 0}, {3300, 14, -5}}, -24, dice));
  Mix(sound, Knock({{140, 5, 0}, {390, 8, -3}, {1150, 14, -10}}, -11, dice), 1, Samples(0.035));
  return sound;
}

}  // namespace

Signal StarterMotor(const Voice& voice, const Drive& drive, double release, Dice& dice) {
  constexpr double kSpinDown = 0.07;
  const Starter& starter = voice.starter;
  const double seconds = release + 5 * kSpinDown;
  const auto pace = [&](double time) {
    // After the release the speed is held at its last value and sinks to half, since from then on
    // the drive tells of an engine that the motor no longer turns.
    return drive.at(std::min(time, release)).rpm / starter.rpm *
           (1 - 0.5 * Ramp(time, release, seconds));
  };
  Signal motor = Tone(seconds, {1, 0.7, 0.55, 0.3, 0.35, 0.15, 0.1},
                      [&](double time) { return starter.teeth * starter.rpm / 60 * pace(time); });
  // The teeth grind in time with their meshing.
  Mix(motor, Rung(GatedNoise(motor, dice), voice.castings), 3);
  Mix(motor, Hiss(seconds, 700, 0.8, dice), 0.5);
  // It is loudest where a piston holds it back.
  motor = Shaped(BesideTheVehicle(motor), [&](double time) {
    // The middle factor is 1 at the starter's rated speed, reaches its cap of 1.6 when slowed to
    // 0.75 of it, and sinks to 0.2 at 4/3 of it.
    return Ramp(time, 0.015, 0.05) * std::clamp(3.4 - 2.4 * pace(time), 0.2, 1.6) *
           std::exp(-std::max(0.0, time - release) / kSpinDown);
  });
  motor = WithPeak(Faded(std::move(motor), 0.001, kSpinDown), -16);
  // Added after WithPeak, so that the solenoid keeps its own level whatever the motor's peak was.
  Mix(motor, Relay(-17, dice));
  return motor;
}

Signal KeyOn(const Voice& voice, Dice& dice) {
  const bool injected = voice.strokes == 4;
  Signal sound(Samples(injected ? 1.8 : 0.3));
  Mix(sound, Knock({{2300, 12, 0}, {3900, 20, -2}, {6100, 16, -6}}, -24, dice));
  Mix(sound, Relay(-18, dice), 1, Samples(0.07));
  if (injected) {
    Mix(sound, FuelPump(dice), 1, Samples(0.13));
    // The pump starts at 0.13 s and runs down from 1.25 s into its clip, which is 1.38 s here, so
    // this relay clicks just before it.
    Mix(sound, Relay(-29, dice), 1, Samples(1.37));
  }
  return sound;
}

Signal TurboRelease(double hertz, Dice& dice) {
  constexpr double kSeconds = 1.1;
  const auto pitch = [=](double time) { return hertz * (0.4 + 0.6 * std::exp(-time / 0.55)); };
  const Signal whistle = Shaped(Tone(kSeconds, {1, 0.2}, pitch), [](double time) {
    return Ramp(time, 0, 0.03) * std::exp(-time / 0.35);
  });
  Signal air = Hiss(kSeconds, hertz, 1.1, dice);
  Mix(air, Hiss(kSeconds, 0.4 * hertz, 3, dice), 0.7);
  // The valve lets go at once; what is left flutters back through the compressor, ever slower.
  air = Shaped(std::move(air), [](double time) {
    // The rate is the slope of (17 - 4t)t, which is 17 - 8t: 17 beats a second at first and about
    // 8 at the end. Squaring narrows the beats.
    const double flutter = std::pow(0.5 + 0.5 * std::cos(kTwoPi * (17 - 4 * time) * time), 2);
    return Ramp(time, 0, 0.012) * std::exp(-time / 0.24) *
           std::lerp(1.0, flutter, SmoothRamp(time, 0.08, 0.25));
  });
  Mix(air, whistle, 0.55);
  return WithPeak(Faded(Filter::LowPass(11000)(BesideTheVehicle(air)), 0.002, 0.3), -14);
}

Signal SuperchargerWhine(const Engine& engine, const Drive& drive) {
  const Voice& voice = engine.voice();
  Dice dice(voice.name);
  const Run run(voice, drive, dice);
  // The warm-up is cut off first, so it does not count towards the RMS, and time 0 of the whine
  // matches time 0 of the drive below.
  const Signal whine = Slice(BesideTheVehicle(Whining(voice.supercharger.whines, run, dice)),
                             Samples(Run::kWarmUp), Samples(drive.seconds));
  return Shaped(WithRms(whine, kWhineUnderEngine),
                [&](double time) { return Gain(engine.Loudness(drive.at(time))); });
}

Signal SuperchargerChirps(const Voice& voice, int chirps, Dice& dice) {
  constexpr double kChirp = 0.055;
  // Starts lie less than 0.095 s apart, so 0.1 s for each chirp and the length of one more hold
  // them all. There must be at least one, as WithPeak cannot scale silence.
  Signal sound(Samples(0.1 * chirps + kChirp));
  double time = 0.02;
  for (int i = 0; i < chirps; ++i) {
    // Stays below 1: with four chirps the last has 0.75, which leaves it 0.775 of the pitch,
    // before the dice, and 0.36 of the height.
    const double spent = static_cast<double>(i) / chirps;
    const double hertz = voice.supercharger.chirp_hertz * (1 - 0.3 * spent) * dice.Between(0.97, 1);
    Signal chirp = Tone(kChirp, {1, 0.3}, [=](double t) { return hertz * (1.12 - 5 * t); });
    Mix(chirp, Hiss(kChirp, hertz, 4, dice), 0.4);
    Mix(sound, Faded(std::move(chirp), 0.006, 0.04), 1 - 0.85 * spent, Samples(time));
    // Even the shortest gap, 0.058 s, is longer than a chirp, so they do not overlap.
    time += std::lerp(0.058, 0.095, spent);
  }
  return WithPeak(Faded(BesideTheVehicle(sound), 0.002, 0.02), -18);
}

std::vector<Click> Clicks() {
  struct Shape {
    std::string_view name;
    double first_hertz;
    double second_hertz;  // a second note follows, unless this is 0
    double decay;
  };
  static constexpr std::array<Shape, 5> kShapes{{{"optionTap", 1250, 0, 0.009},
                                                 {"optionElementTap", 1900, 0, 0.006},
                                                 {"optionSelected", 880, 1320, 0.018},
                                                 {"colorChoose", 1570, 2090, 0.011},
                                                 {"button", 560, 0, 0.014}}};
  std::vector<Click> clicks;
  for (const Shape& shape : kShapes) {
    const auto note = [&](double hertz) {
      const auto pitch = [=](double time) { return hertz * (1 + 0.25 * std::exp(-time / 0.002)); };
      // Seven decays bring a note down to about a thousandth.
      return Shaped(Tone(7 * shape.decay, {1, 0.12, 0.05}, pitch), [&](double time) {
        return SmoothRamp(time, 0, 0.001) * std::exp(-time / shape.decay);
      });
    };
    Signal sound = note(shape.first_hertz);
    if (shape.second_hertz > 0) {
      const std::size_t later = Samples(3 * shape.decay);
      // Lengthened by the delay, so the second note fits whole: optionSelected has notes of 0.126
      // s, the second 0.054 s late, and lasts 0.18 s.
      sound.resize(sound.size() + later);
      Mix(sound, note(shape.second_hertz), 0.9, later);
    }
    clicks.push_back({shape.name, WithPeak(Faded(std::move(sound), 0.0002, shape.decay), -17)});
  }
  clicks.push_back({"GearUpSoundPlay", GearClunk()});
  return clicks;
}

}  // namespace motorhum::sound
