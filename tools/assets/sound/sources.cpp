#include "assets/sound/sources.h"

#include <algorithm>
#include <utility>

#include "assets/sound/pipes.h"

namespace motorhum::sound {
namespace {

// A pulse is set partly by how fast the valve opens and partly by how fast gas can leave, so it
// shortens with the speed, though not in proportion.
double Stretch(const Firing& firing) { return std::sqrt(3000 / std::max(firing.rpm, 300.0)); }

// Under load the front of a pulse steepens on its way down the header.
double Attack(const Voice& voice, const Firing& firing) {
  constexpr double kShortest = 55e-6;  // any shorter would alias
  const double softness = std::lerp(2.7, 1.0, firing.load) / std::min(firing.strength, 1.2);
  return std::max(kShortest, voice.combustion.attack_ms / 1000 * Stretch(firing) * softness);
}

// The crest of a strong wave outruns its foot and piles up at the front: the brass in the note.
double Shock(const Voice& voice, const Firing& firing) {
  const double speed = std::min(firing.rpm / voice.speeds.limiter, 1.0);
  return voice.combustion.shock * firing.strength * std::lerp(0.2, 0.4 + speed, firing.load);
}

double Decay(const Voice& voice, const Firing& firing) {
  const double stretch = Stretch(firing);
  return voice.combustion.decay_ms / 1000 * stretch * std::max(1.0, stretch);
}

// Short against the gap between firings, so that noise stays a train of puffs at any speed.
double PuffDecay(const Voice& voice, const Firing& firing) {
  const double gap = 60 / (firing.rpm * voice.firings_per_rev());
  return std::min(2.5 * Decay(voice, firing), 0.45 * gap);
}

// The listener is nearer to one bank's tail pipe. As the flow rises more of it crosses over between
// the banks, and a V8's burble closes up into a roar.
double Heard(const Voice& voice, const Firing& firing) {
  const double apart =
      std::lerp(1.0, 0.25, Ramp(firing.rpm, 1.3 * voice.speeds.idle, 0.8 * voice.speeds.limiter));
  return firing.strength *
         Gain(apart * voice.banks[voice.cylinders[firing.cylinder].bank].decibels);
}

double TimeAfter(const Firing& firing, double degrees) {
  return firing.time + degrees / (6 * std::max(firing.rpm, 150.0));
}

std::vector<Signal> Ports(const Voice& voice, std::size_t samples) {
  return {voice.cylinders.size(), Signal(samples)};
}

}  // namespace

Signal ExhaustNote(const Voice& voice, const Run& run, Dice& dice) {
  std::vector<Signal> ports = Ports(voice, run.samples());
  for (const Firing& firing : run.firings) {
    Signal& port = ports[firing.cylinder];
    const double height = Heard(voice, firing);
    const double attack = Attack(voice, firing) * dice.Between(0.9, 1.1);
    AddPulse(port, firing.time, height, attack, Decay(voice, firing));
    AddPulse(port, firing.time, height * Shock(voice, firing), attack, 1.8 * attack);
  }
  return ThroughExhaust(ports, voice);
}

Signal Rasp(const Voice& voice, const Run& run, Dice& dice) {
  std::vector<Signal> ports = Ports(voice, run.samples());
  for (const Firing& firing : run.firings) {
    AddPulse(ports[firing.cylinder], firing.time, Heard(voice, firing), Attack(voice, firing),
             PuffDecay(voice, firing));
  }
  for (Signal& port : ports) port = GatedNoise(std::move(port), dice);
  return Filter::GentleLowPass(1100)(ThroughExhaust(ports, voice));
}

Signal IntakeRoar(const Voice& voice, const Run& run, Dice& dice) {
  Signal gulps(run.samples());
  Signal rush(run.samples());
  for (const Firing& firing : run.firings) {
    // In step with the exhaust pulse, or at some speed the two would cancel the engine's note.
    const double time = firing.time + voice.cylinders[firing.cylinder].header / kSoundInExhaust;
    const double strength = 1 + 0.05 * dice.Normal();
    const double attack = 0.22e-3 * Stretch(firing);
    AddPulse(gulps, time, strength, attack, 1.5e-3 * Stretch(firing));
    AddPulse(rush, time, strength, attack, PuffDecay(voice, firing));
  }
  Mix(gulps, Filter::GentleLowPass(2200)(GatedNoise(std::move(rush), dice)), 0.55);
  gulps = ThroughPipe(std::move(gulps), 2 * voice.intake.runner / kSoundInAir, 0.5);
  return Filter::HighPass(90)(Coloured(std::move(gulps), voice.intake.resonances));
}

Signal Clatter(const Voice& voice, const Run& run, Dice& dice) {
  // No two tappets are set alike, which gives the ticking its rhythm.
  Dice build(voice.name);
  std::vector<double> tappets(2 * voice.cylinders.size());
  for (double& tappet : tappets) tappet = build.Between(0.35, 1);

  Signal ticks(run.samples());
  for (const Firing& firing : run.firings) {
    for (const int valve : {0, 1}) {
      const double degrees = (valve == 0 ? 115 : 232) * voice.turns_a_cycle();
      const double strength = tappets[2 * firing.cylinder + valve] * dice.Between(0.7, 1) *
                              std::min(1.0, firing.rpm / voice.speeds.idle);
      AddPulse(ticks, TimeAfter(firing, degrees), strength, 60e-6, 1.3e-3 * Stretch(firing));
    }
  }
  // Nor are two engines cast alike.
  std::vector<Resonance> castings = voice.castings;
  for (Resonance& mode : castings) mode.hertz *= build.Between(0.82, 1.18);
  return Filter::LowPass(8000)(Rung(GatedNoise(std::move(ticks), dice), castings));
}

Signal Ring(const Voice& voice, const Run& run, Dice& dice) {
  Signal blows(run.samples());
  for (const Firing& firing : run.firings) {
    AddPulse(blows, firing.time, firing.strength * firing.strength, 60e-6, 0.25e-3);
  }
  Mix(blows, GatedNoise(blows, dice), 2);
  return Rung(Filter::HighPass(700)(std::move(blows)), voice.shell);
}

Signal GearWhine(const Voice& voice, const Run& run, Dice& dice) {
  return Whining(voice.whines, run, dice);
}

Signal Whining(const std::vector<Whine>& whines, const Run& run, Dice& dice) {
  Signal sum(run.samples());
  for (const Whine& whine : whines) {
    const Signal flutter =
        WithRms(Filter::LowPass(70)(GatedNoise(Signal(sum.size(), 1), dice)), -12);
    const double gain = Gain(whine.decibels);
    for (std::size_t i = 0; i < sum.size(); ++i) {
      const double rpm = run.instants[i / Run::kStride].rpm;
      const double heard = Ramp(rpm / 60 * whine.order, 10000, 4500) * Ramp(rpm, 0, 1000);
      const double turns = run.TurnsAt(i);
      const double waves = turns * whine.order;
      const float phase = kTwoPi * (waves - std::floor(waves)) + flutter[i];
      // No gear runs quite true, which puts side tones a turn apart.
      const float wobble =
          0.3F * std::sin(static_cast<float>(kTwoPi * (turns - std::floor(turns))));
      sum[i] += gain * heard * (1 + flutter[i] + wobble) * std::sin(phase);
    }
  }
  return sum;
}

Signal Banging(const Voice& voice, const std::vector<Bang>& bangs, std::size_t samples,
               Dice& dice) {
  std::vector<Signal> ports = Ports(voice, samples);
  Signal flame(samples);
  for (const Bang& bang : bangs) {
    Signal& port = ports[static_cast<std::size_t>(dice.Uniform() * ports.size())];
    AddPulse(port, bang.time, bang.strength, 60e-6, dice.Between(1.5e-3, 5e-3) * bang.strength);
    AddPulse(flame, bang.time, bang.strength, 60e-6, dice.Between(4e-3, 16e-3) * bang.strength);
  }
  flame = GatedNoise(std::move(flame), dice);
  Mix(ports.front(), Filter::GentleLowPass(1200)(flame), 1.6);
  // Part of the charge goes off at the tail pipe, past the silencer: that is the crack.
  Signal heard = ThroughExhaust(ports, voice);
  Mix(heard, Filter::BandPass(2300, 0.6)(std::move(flame)), 0.5);
  return heard;
}

}  // namespace motorhum::sound
