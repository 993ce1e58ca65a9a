#include "assets/sound/player_clips.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "assets/sound/blip_layers.h"
#include "assets/sound/effects.h"

namespace motorhum::sound {
namespace {

constexpr double kEdge = 0.004;  // the fade at a clip's ends
constexpr double kFrame = 1.0 / 60;

constexpr double kTakeUpLoad = 0.4;
constexpr double kGentleLoad = 0.85;
constexpr double kThrottleShuts = 0.07;
constexpr double kPumpingLoad = 0.8;  // brings out the breathing of an engine without fire
constexpr int kGearIdleMargin = 500;

constexpr double kIdleLoop = 2.8;
constexpr double kSportIdleLoad = 0.3;
constexpr double kCutLoop = 2.4;
constexpr double kFlywheelLag = 0.2;

constexpr double kLaunchRpm = 8000;
constexpr double kLaunchDropRpm = 4000;
constexpr double kLaunchHoldStarts = 2.3;

// The ignition cutting in and out between two speeds.
struct Stutter {
  // It begins halfway up, on load, so that it joins the rise which led to it.
  Instant At(double time) const {
    const double place = time / period + 0.5;
    const double share = place - std::floor(place);
    const bool burning = static_cast<int>(std::floor(place)) % 2 == 0;
    return {burning ? std::lerp(low, high, share) : std::lerp(high, low, share), 1, burning};
  }

  double low = 0;
  double high = 0;
  double period = 0;  // of each half
};

constexpr Stutter kLaunchStutter{kLaunchRpm - 170, kLaunchRpm + 170, 0.04};

// What is left of a clip while another fades in over it in a straight line.
double GivingWay(double time, double from, double seconds) {
  return std::sqrt(1 - std::pow(Ramp(time, from, from + seconds), 2));
}

double TableSpeed(const PlayerRow& row, double time) {
  return SpeedAt(row.rpm, row.step_ms / 1000.0, time);
}

class Recording {
 public:
  Recording(const Catalogue& catalogue, const PlayerRow& row, const Engine& engine)
      : catalogue_(catalogue),
        row_(row),
        engine_(engine),
        voice_(engine.voice()),
        dice_(row.name) {}

  Signal Make() {
    switch (row_.family) {
      case Family::kRise:
      case Family::kGearRise:
        return Rise(kTakeUpLoad, kGentleLoad);
      case Family::kFreeSpin:
      case Family::kSecondFreeSpin:
      case Family::kGearFullThrottle:
        return Rise(1, 1);
      case Family::kFall:
      case Family::kFall7500:
      case Family::kGearFall:
        return Fall(0);
      case Family::kTopFall:
      case Family::kCoastDown:
        return Fall(kGentleLoad);
      case Family::kIdle:
        return Idle();
      case Family::kLimiter:
        return Limiter();
      case Family::kBlipClock:
        return Signal(Samples(row_.TableSeconds()));
      case Family::kTargetBlip:
        return BlipLayer(catalogue_, row_, voice_,
                         [&](const Drive& sweep) { return engine_.Play(sweep, voice_.name); });
      case Family::kSuperchargerBlip:
        return BlipLayer(catalogue_, row_, voice_,
                         [&](const Drive& sweep) { return SuperchargerWhine(engine_, sweep); });
      case Family::kSuperchargerCoastDown:
        return SuperchargerCoastDown();
      case Family::kStarter:
        return Start();
      case Family::kStartup:
      case Family::kStartdown:
        return KeyOn(voice_, dice_);
      case Family::kShutdown:
        return ShutDown();
      case Family::kLaunchRise:
        return LaunchRise();
      case Family::kLaunchHold:
        return Loop(kLaunchStutter, 0.15);
      case Family::kLaunchReduce:
        return LaunchReduce();
      case Family::kCrackle:
        return Crackle();
      case Family::kTurbo:
        return Turbo();
    }
    throw std::logic_error("unknown family");
  }

 private:
  Signal Play(const Drive& drive) const {
    Signal clip = engine_.Play(drive, row_.name);
    return drive.loop ? clip : Faded(std::move(clip), kEdge, kEdge);
  }

  // The load grows from `first_load` at idle to `load` an octave higher.
  Signal Rise(double first_load, double load) const {
    return Play(
        {row_.TableSeconds(), [&](double time) {
           const double rpm = TableSpeed(row_, time);
           return Instant{rpm, std::lerp(first_load, load, Ramp(rpm / voice_.speeds.idle, 1, 2))};
         }});
  }

  // A clip that is always heard from its start can let the throttle close there.
  Signal Fall(double first_load) const {
    const double idle_return = TimeOfIdleReturn(row_);
    const double table = row_.TableSeconds();
    const double seconds =
        idle_return < table ? std::max(table, idle_return + voice_.idle_fade_in) : table;
    const Drive drive{seconds, [&](double time) {
                        // Where it plays on under the idle it must not sink out of tune with it.
                        return Instant{std::max(TableSpeed(row_, time), voice_.speeds.idle),
                                       first_load * SmoothRamp(time, kThrottleShuts, -0.02)};
                      }};
    return Shaped(Play(drive),
                  [&](double time) { return GivingWay(time, idle_return, voice_.idle_fade_in); });
  }

  Signal Idle() const {
    const double cycle = 60 * voice_.turns_a_cycle() / voice_.speeds.idle;
    const Instant idle{voice_.speeds.idle, row_.sport ? kSportIdleLoad : 0};
    return Play({std::round(kIdleLoop / cycle) * cycle, [=](double) { return idle; }, true});
  }

  Signal Limiter() {
    const auto [low, high] = std::minmax<double>({1.0 * row_.first, 1.0 * row_.second});
    // The needle leaps between the two; a flywheel only gets part of the way.
    const double lag = kFlywheelLag * (high - low);
    return Loop({low + lag, high - lag, row_.period}, row_.crackles ? 0.7 : 0);
  }

  // `bangs` is the share of the cuts whose fuel goes off in the pipe.
  Signal Loop(const Stutter& stutter, double bangs) {
    const int cuts = std::lround(kCutLoop / (2 * stutter.period));
    Drive drive{2 * cuts * stutter.period, [&](double time) { return stutter.At(time); }, true};
    for (int cut = 0; cut < cuts; ++cut) {
      // The first sparks after the cut are what light it.
      const double time = (2 * cut + dice_.Between(1.55, 1.95)) * stutter.period;
      if (dice_.Chance(bangs)) drive.bangs.push_back({time, dice_.Between(0.3, 0.7)});
    }
    return Play(drive);
  }

  // The crank speeds up and slows down as each piston goes over the top.
  double Labouring(double time, double rpm) const {
    return 1 + 0.2 * std::sin(kTwoPi * time * rpm / 60 * voice_.firings_per_rev());
  }

  Signal Start() {
    const Starter& starter = voice_.starter;
    const double idle = voice_.speeds.idle;
    const double caught = std::min(0.5, 0.36 * starter.seconds);
    const double peak = caught + std::min(0.55, 0.35 * (starter.seconds - caught));
    const double settled = std::min(starter.seconds, peak + 1.1);
    // The idle starts with the first frame after the starter time.
    const double idle_starts = starter.seconds + kFrame;
    const Drive drive{
        idle_starts + starter.hand_over, [=, this](double time) {
          const double cranking =
              starter.rpm * Ramp(time, 0.01, 0.07) * Labouring(std::min(time, caught), starter.rpm);
          if (time < caught) return Instant{cranking, kPumpingLoad, false};
          const double top = std::lerp(starter.flare * idle, idle, SmoothRamp(time, peak, settled));
          const double flared = 1 - std::pow(Ramp(time, peak, caught), 2);
          return Instant{std::lerp(cranking, top, flared),
                         0.9 * SmoothRamp(time, peak + 0.05, std::lerp(caught, peak, 0.5))};
        }};
    Signal clip = Play(drive);
    Mix(clip, StarterMotor(voice_, drive, caught, dice_));
    clip = Shaped(std::move(clip),
                  [&](double time) { return GivingWay(time, idle_starts, starter.hand_over); });
    if (starter.stalls) {
      // A start that succeeds stops the clip before this.
      const Signal dying = Faded(ShutDown(), starter.hand_over, kEdge);
      clip.resize(Samples(idle_starts) + dying.size());
      Mix(clip, dying, 1, Samples(idle_starts));
    }
    return clip;
  }

  Signal ShutDown() const {
    constexpr double kLastSparks = 0.09;
    constexpr double kAtRest = 0.15;
    const double stopped = kLastSparks + voice_.run_down;
    const Drive drive{stopped + kAtRest, [=, this](double time) {
                        const double left = Ramp(time, stopped, kLastSparks);
                        return Instant{voice_.speeds.idle * left * (0.4 + 0.6 * left),
                                       kPumpingLoad * Ramp(time, kLastSparks, 1.5 * kLastSparks),
                                       time < kLastSparks};
                      }};
    // The run-down is brought up, or it would be lost beside the idle.
    return Shaped(Play(drive), [&](double time) {
      return std::lerp(1.0, 1.7, Ramp(time, kLastSparks, kLastSparks + 0.06)) *
             std::sqrt(Ramp(time, drive.seconds, kLastSparks));
    });
  }

  // The times are those of the needle, which moves 300 rpm a frame after a wait of 0.1 s.
  Signal LaunchRise() const {
    constexpr double kWait = 0.11;
    const double idle = voice_.speeds.idle;
    const double held = kWait + (kLaunchRpm - idle) / 300 * kFrame;
    return Play({kLaunchHoldStarts + kEdge, [=](double time) {
                   if (time > held) return kLaunchStutter.At(time - held);
                   return Instant{std::lerp(idle, kLaunchRpm, Ramp(time, kWait, held)),
                                  Ramp(time, 0, kWait)};
                 }});
  }

  Signal LaunchReduce() const {
    constexpr double kDrop = (kLaunchRpm - kLaunchDropRpm) / 300 * kFrame + 2 * kFrame;
    constexpr double kTail = 0.12;  // under the first gear's rise
    const Drive drive{
        kDrop + kTail, [](double time) {
          return Instant{std::lerp(kLaunchRpm, kLaunchDropRpm, Ramp(time, 0, kDrop)), 1};
        }};
    return Shaped(Play(drive), [](double time) { return Ramp(time, kDrop + kTail, kDrop); });
  }

  // The first bang comes at once, with the flame. The rest come in clusters, ever fewer and weaker.
  Signal Crackle() {
    const double violence = std::lerp(0.55, 1.0, Ramp(row_.target, 4000, 10000));
    const double lasts = 1.1 * violence;
    Drive drive{lasts + 0.2, [](double) { return Instant{}; }};
    drive.bangs.push_back({2 * kEdge, violence});
    for (double time = 0.06; time < lasts;) {
      const double spent = time / lasts;
      drive.bangs.push_back({time, violence * (1 - 0.5 * spent) * dice_.Between(0.25, 1)});
      time +=
          dice_.Chance(0.55) ? dice_.Between(0.018, 0.05) : dice_.Between(0.07, 0.14 + spent / 6);
    }
    return Play(drive);
  }

  // A set lists the high whistle first.
  Signal Turbo() {
    const bool high = catalogue_.Members(*row_.set, Family::kTurbo).front() == &row_;
    return TurboRelease(high ? 5200 : 3500, dice_);
  }

  // It follows the coast-down that it is most often started with, and dies as the boost does.
  Signal SuperchargerCoastDown() {
    constexpr double kSeconds = 1.4;
    const auto falls = catalogue_.Members(*row_.set, Family::kCoastDown);
    const PlayerRow& fall = **std::ranges::min_element(
        falls, {}, [&](const PlayerRow* other) { return std::abs(other->target - row_.target); });
    const Drive drive{kSeconds, [&](double time) {
                        return Instant{TableSpeed(fall, time), Ramp(time, 0.4, 0)};
                      }};
    Signal clip = Faded(SuperchargerWhine(engine_, drive), 0.03, 0.8 * kSeconds);
    if (voice_.supercharger.chirp_hertz > 0) {
      Mix(clip, SuperchargerChirps(voice_, 3 + row_.target / 2000, dice_));
    }
    return clip;
  }

  const Catalogue& catalogue_;
  const PlayerRow& row_;
  const Engine& engine_;
  const Voice& voice_;
  Dice dice_;
};

}  // namespace

double TimeOfIdleReturn(const PlayerRow& row) {
  const int idle_return =
      row.family == Family::kGearFall ? row.set->idle_rpm + kGearIdleMargin : row.set->idle_return;
  const auto reached = std::ranges::find_if(row.rpm, [=](int rpm) { return rpm <= idle_return; });
  return (reached - row.rpm.begin()) * row.step_ms / 1000.0;
}

Signal ClipOf(const Catalogue& catalogue, const PlayerRow& row, const Engine& engine) {
  return Recording(catalogue, row, engine).Make();
}

}  // namespace motorhum::sound
