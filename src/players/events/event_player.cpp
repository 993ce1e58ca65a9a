/*
 * Plays the clip of one event after a delay, and lists the families whose rows it takes; turbo
 * rows go to TurboPlayer.
 */
#include "players/events/event_player.h"

namespace motorhum {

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
  // The field is read at each call, so a changed delay counts from the next play.
  PlayAfter(row_.delay_field ? engine_.*row_.delay_field : row_.delay);
}

}  // namespace motorhum
