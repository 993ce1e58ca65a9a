/*
 * Ties `rpm1` to a clip's position in both directions: while the player leads, the position sets
 * the speed, and at a start the engine or road speed picks the position to enter at.
 */
#include "players/common/tracking_player.h"

#include <cmath>
#include <limits>

namespace motorhum {

bool TrackingPlayer::RanOut() const {
  const float position = source_.position();
  // A clip resting at position 0 does not count as finished, or one not yet started would pass for
  // one that had ended.
  const bool finished = position > 0 && !source_.is_playing();
  return finished || row_.StepAt(position) >= row_.rpm.size();
}

void TrackingPlayer::Update() {
  if (in_use_ && Leads()) RPMCal(row_.TableStepAt(source_.position()));
  SamplePlayer::Update();
}

void TrackingPlayer::RPMCal(std::size_t step) {
  Log(Moment::kRead, static_cast<double>(step));
  engine_.rpm1 = row_.rpm[step];
  Log(Moment::kWrote, static_cast<double>(step));
}

void TrackingPlayer::PlayFromEngineSpeed() {
  const std::size_t entry = row_.EntryFor(engine_.rpm1);
  PlayFrom(row_.positions[entry]);
  Log(Moment::kStart, static_cast<double>(entry));
}

void TrackingPlayer::PlayFromRoadSpeed(std::span<const int> speeds, float tolerance) {
  // With an empty table the loop is skipped: a playing clip goes on from its own position and a
  // stopped one starts at 0.
  double position = source_.is_playing() ? source_.position() : 0;
  std::size_t nearest = 0;
  float nearest_gap = std::numeric_limits<float>::infinity();
  bool matched = false;
  for (std::size_t step = 1; step < speeds.size(); ++step) {
    const float gap = std::abs(engine_.bikespeed - static_cast<float>(speeds[step]));
    // On a tie the later step wins: speeds {0, 10, 20, 20} at a road speed of 25 give step 3.
    if (gap <= nearest_gap) {
      nearest = step;
      nearest_gap = gap;
    }
    if (gap >= tolerance) continue;
    matched = true;
    position = row_.SecondsAt(step);
    Log(Moment::kMatch, speeds[step]);
  }
  // A road speed beyond the gear's range lands where the gear comes nearest it: a shift down at
  // speed goes to the top of the lower gear.
  if (!matched && nearest > 0) position = row_.SecondsAt(nearest);
  PlayFrom(position);
}

void TrackingPlayer::PlayFrom(double seconds) {
  CancelFadeout();
  source_.set_position(static_cast<float>(seconds));
  source_.Play();
}

}  // namespace motorhum
