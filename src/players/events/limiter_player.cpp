/*
 * Runs the limiter's loop beside a routine that swaps `rpm1` between the row's two speeds.
 */
#include "players/events/limiter_player.h"

namespace motorhum {
namespace {

constexpr std::string_view kFluctuation = "RevLimiterRPMFluctuation";

}  // namespace

void LimiterPlayer::Play() {
  Log(Moment::kStart);
  StartRoutine(kFluctuation, RevLimiterRPMFluctuation());
  source_.Play();
}

void LimiterPlayer::Stop() {
  SamplePlayer::Stop();
  StopRoutine(kFluctuation);
}

Routine LimiterPlayer::RevLimiterRPMFluctuation() {
  while (engine_.ivibrating == 1) {
    co_await Seconds{row_.period};
    // Tested after the wait, so a player taken out of use meanwhile writes nothing more. The
    // routine then needs a new Play to resume.
    if (!in_use_) co_return;
    engine_.rpm1 = engine_.rpm1 == row_.first ? row_.second : row_.first;
    Log(Moment::kWrote);
  }
}

}  // namespace motorhum
