/*
 * Starts and stops the clips of falling engine speed.
 */
#include "players/rev/fall_player.h"

namespace motorhum {
namespace {

// In seconds from the beginning of the clip.
constexpr double kFall7500Entry = 0.5;

}  // namespace

void FallPlayer::Stop() {
  TrackingPlayer::Stop();
  source_.set_volume(0);
  ZeroCounter();
}

void Fall7500Player::Play() { PlayFrom(kFall7500Entry); }

void TopFallPlayer::Play() {
  CancelFadeoutIfBegun();
  source_.Play();
}

}  // namespace motorhum
