#include "assets/sound/blip_layers.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace motorhum::sound {
namespace {

constexpr double kPastTheLimiter = 0.03;
constexpr double kUnderTheLimiter = -24;  // decibels
constexpr double kBeyondTheTable = 0.25;
constexpr double kShortestLayer = 0.01;
constexpr double kManifoldFills = 0.09;
constexpr int kHighestBand = 10000;

std::optional<double> DelayOf(const PlayerRow& layer, int rpm) {
  const BlipBand& band = layer.BandFor(rpm);
  if (!layer.started) return std::nullopt;
  if (band.start == BlipBand::Start::kNow) return 0;
  if (band.start == BlipBand::Start::kDelayed) return band.delay;
  return std::nullopt;
}

// How long `layer` sounds alone in a blip from `rpm`; nothing if it is the last, or not started.
// The delays do not always rise with the targets. Of two that start together the higher leads.
std::optional<double> GapAfter(const PlayerRow& layer, const std::vector<const PlayerRow*>& layers,
                               int rpm) {
  const std::optional<double> own = DelayOf(layer, rpm);
  if (!own) return std::nullopt;
  std::optional<double> gap;
  for (const PlayerRow* other : layers) {
    const std::optional<double> delay = DelayOf(*other, rpm);
    if (delay && std::pair(*delay, other->target) > std::pair(*own, layer.target)) {
      gap = std::min(*delay - *own, gap.value_or(*delay - *own));
    }
  }
  return gap;
}

double TimeOfLimiter(const PlayerRow& clock) {
  const int limiter = clock.set->limiter_rpm;
  const auto reached = std::ranges::find_if(clock.rpm, [=](int rpm) { return rpm >= limiter; });
  return (reached - clock.rpm.begin()) * clock.step_ms / 1000.0;
}

}  // namespace

const PlayerRow& ClockOf(const Catalogue& catalogue, const SoundSetRow& set) {
  const auto clocks = catalogue.Members(set, Family::kBlipClock);
  if (clocks.empty()) throw std::runtime_error(set.name + " has blip layers but no blip clock");
  return *clocks.front();
}

std::optional<LayerCut> CutOf(const Catalogue& catalogue, const PlayerRow& layer) {
  const int idle = layer.set->idle_rpm;
  const std::optional<double> delay = DelayOf(layer, idle);
  if (!delay) return std::nullopt;

  const PlayerRow& clock = ClockOf(catalogue, *layer.set);
  const auto layers = catalogue.Members(*layer.set, layer.family);
  // How long it sounds in a blip from `rpm`: until the next layer, or else until the limiter.
  const auto needed = [&](int rpm, double past_the_limiter) {
    const std::optional<double> start = DelayOf(layer, rpm);
    if (!start) return 0.0;
    const double left = TimeOfLimiter(clock) + past_the_limiter - clock.PositionFor(rpm) - *start;
    return std::min(GapAfter(layer, layers, rpm).value_or(left), left);
  };
  LayerCut cut{.from = clock.PositionFor(idle) + *delay};
  cut.hand_over = cut.from + needed(idle, kPastTheLimiter - kLayerOverlap);
  cut.to = std::max(cut.hand_over, cut.from + kShortestLayer);
  for (int rpm = idle; rpm <= kHighestBand; rpm += PlayerRow::kBucketRpm) {
    cut.to = std::max(cut.to, cut.from + needed(rpm, 0));
  }
  return cut;
}

Signal BlipLayer(const Catalogue& catalogue, const PlayerRow& layer, const Voice& voice,
                 const std::function<Signal(const Drive&)>& play) {
  const std::optional<LayerCut> cut = CutOf(catalogue, layer);
  if (!cut) return Signal(Samples(kShortestLayer));

  const PlayerRow& clock = ClockOf(catalogue, *layer.set);
  const double stab = clock.PositionFor(layer.set->idle_rpm);
  Drive sweep{clock.TableSeconds() + kBeyondTheTable, [&](double time) {
                return Instant{SpeedAt(clock.rpm, clock.step_ms / 1000.0, time),
                               Ramp(time, stab, stab + kManifoldFills)};
              }};
  const auto take = [&] {
    return Slice(play(sweep), Samples(cut->from), Samples(cut->to - cut->from + kLayerOverlap));
  };
  Signal slice = take();

  // Past its hand-over a layer sounds either alone or under the next one. The same wave twice
  // would be 6 dB too loud, so it goes on a third of a firing out of step: one such pair is about
  // as loud as either half.
  if (cut->to > cut->hand_over + kLayerOverlap / 2) {
    sweep.turns_ahead = 1 / (3 * voice.firings_per_rev());
    const Signal out_of_step = take();
    const double hand_over = cut->hand_over - cut->from;
    for (std::size_t i = 0; i < slice.size(); ++i) {
      const double share = Ramp(TimeOf(i), hand_over, hand_over + kLayerOverlap);
      slice[i] = std::lerp(slice[i], out_of_step[i], share);
    }
  }
  // Some layers only start once the limiter has taken over, and must not stick out of it.
  if (cut->hand_over < cut->from) slice = WithPeak(std::move(slice), kUnderTheLimiter);
  return Faded(std::move(slice), kLayerOverlap, kLayerOverlap);
}

}  // namespace motorhum::sound
