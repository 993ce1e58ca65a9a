/*
 * Starts a blip layer as the band of the engine speed says, and tells what a start at a given
 * speed would wait. The last delay lives in the run's state and is held here by reference, so it
 * outlasts the player.
 */
#include "players/blip/target_blip_player.h"

#include "platform/base/log.h"

namespace motorhum {
namespace {

constexpr Samples kLateStart = 44100;

// A time on the audio clock, not a span: once the clock has passed it, such a stop is immediate.
constexpr double kDistantEnd = 1000;

}  // namespace

TargetBlipPlayer::TargetBlipPlayer(Object& object, const PlayerRow& row, EngineState& holder,
                                   RunState& run)
    : SamplePlayer(object, row, holder, run), kept_delay_(run.BlipDelay(row.name)) {}

void TargetBlipPlayer::Play() {
  const BlipBand& band = row_.BandFor(engine_.rpm1);
  Log(Moment::kStart);
  if (!band.log.empty()) log::Debug("{}", band.log);
  switch (band.start) {
    case BlipBand::Start::kNow:
      source_.Play();
      break;
    case BlipBand::Start::kDelayed:
      // Stored before the fall through, so that a later kept start waits just as long.
      kept_delay_ = band.delay;
      [[fallthrough]];
    case BlipBand::Start::kKept:
      PlayAfter(kept_delay_);
      break;
    case BlipBand::Start::kLate:
      source_.PlayDelayed(kLateStart);
      break;
    case BlipBand::Start::kSilent:
      break;
  }
}

std::optional<float> TargetBlipPlayer::StartDelay(int rpm) const {
  const BlipBand& band = row_.BandFor(rpm);
  switch (band.start) {
    case BlipBand::Start::kNow:
      return 0.0F;
    case BlipBand::Start::kDelayed:
      return band.delay;
    case BlipBand::Start::kKept:
      // Changes whenever Play makes a delayed start.
      return kept_delay_;
    case BlipBand::Start::kLate:
      return static_cast<float>(ToSeconds(kLateStart));
    case BlipBand::Start::kSilent:
      break;
  }
  // Only a silent band gets here; none differs from 0, which means at once.
  return std::nullopt;
}

void TargetBlipPlayer::Stop() {
  if (row_.plays_out) {
    // With the clock at 400 the clip has 600 left to play out.
    source_.SetScheduledEndTime(kDistantEnd);
  } else {
    SamplePlayer::Stop();
  }
}

}  // namespace motorhum
