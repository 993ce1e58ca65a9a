/*
 * Plays the idle loop at a volume kept in the state block, and holds the engine speed at idle for
 * as long as the engine idles.
 */
#include "players/events/idle_player.h"

namespace motorhum {

// An idle's row must have a `volume_field`. The member is a reference, so Play uses the value that
// the block holds at that moment.
IdlePlayer::IdlePlayer(Object& object, const PlayerRow& row, EngineState& holder, RunState& run)
    : FadingPlayer(object, row, holder, run), start_volume_(engine_.*row.volume_field) {}

void IdlePlayer::Play() {
  // A sport idle shares its flag with the plain idle, whose fade it must not end.
  if (row_.sport) {
    CancelFadeoutIfBegun();
  } else {
    CancelFadeout();
  }
  if (!row_.keeps_volume) source_.set_volume(static_cast<float>(start_volume_));
  source_.Play();
  Log(Moment::kStart, start_volume_);
}

void IdlePlayer::Stop() {
  FadingPlayer::Stop();
  source_.set_volume(0);
}

void IdlePlayer::IdlingForceVol0() {
  source_.set_volume(0);
  Log(Moment::kMute);
}

void IdlePlayer::Update() {
  if (in_use_ && EngineIdles()) {
    engine_.rpm1 = engine_.rpmidling;
    Log(Moment::kWrote);
  }
  FadingPlayer::Update();
}

bool IdlePlayer::EngineIdles() const {
  return row_.holds_by_state ? engine_.itrate == SoundState::kIdle : engine_.irpm == RevMode::kIdle;
}

}  // namespace motorhum
