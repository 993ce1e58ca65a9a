#include "players/events/event_player.h"

#include "players/common/state_field.h"

namespace motorhum {

EventPlayer::EventPlayer(Object& object, const PlayerRow& row, EngineState& holder, RunState& run)
    : SamplePlayer(object, row, holder, run) {
  if (!row.delay_field.empty()) delay_ = &DelayField(engine_, row.delay_field);
}

bool EventPlayer::Plays(Family family) {
  switch (family) {
    case Family::kStarter:
    case Family::kStartup:
    case Family::kShutdown:
    case Family::kStartdown:
    case Family::kLaunchRise:
    case Family::kLaunchHold:
    case Family::kLaunchReduce:
    case Family::kCrackle:
      return true;
    default:
      return false;
  }
}

void EventPlayer::Play() {
  Log(Moment::kStart);
  PlayAfter(delay_ ? *delay_ : row_.delay);
}

}  // namespace motorhum
