/*
 * Runs fades as named routines that step a player at each tick while a flag in the state block is
 * 1. Both forms of Begin and BeginEach pack their players into a step, and StartFade ends the
 * opposite fade, raises the flag and starts Run. The player ends a fade by lowering the flag, the
 * controller by End.
 */
#include "controllers/common/fades.h"

#include <utility>
#include <vector>

#include "platform/base/log.h"

namespace motorhum {

void Fades::Begin(const Fade& fade, FadingPlayer* player, double tick, double delay) {
  if (!player) return;
  const auto step = [player, fade_step = fade.step] { (player->*fade_step)(); };
  StartFade(fade, step, tick, delay);
}

void Fades::Begin(const Fade& fade, const Target& target, double tick, double delay) {
  if (!target()) return;
  const auto step = [target, fade_step = fade.step] {
    if (FadingPlayer* player = target()) (player->*fade_step)();
  };
  StartFade(fade, step, tick, delay);
}

void Fades::BeginEach(const Fade& fade, std::span<FadingPlayer* const> players, double tick) {
  std::vector<FadingPlayer*> fading(players.begin(), players.end());
  std::erase(fading, nullptr);
  if (fading.empty()) return;
  // The first player to end its fade lowers the shared flag; the others still owe their own end.
  const auto step = [this, fading, fade]() mutable {
    // Steps each player and drops those that are done. With three players, the first to finish
    // leaves two and the flag goes back to 1; the last leaves none, the flag stays down and Run
    // ends.
    std::erase_if(fading, [&fade](FadingPlayer* player) {
      (player->*fade.step)();
      return !player->fading_out();
    });
    if (!fading.empty()) engine_.*fade.flag = 1;
  };
  StartFade(fade, step, tick, 0);
}

void Fades::End(const Fade& fade) {
  StopRoutine(fade.routine);
  engine_.*fade.flag = 0;
}

void Fades::EndAll() {
  StopAllRoutines();
  // Stopping the routines leaves their flags up, so they are lowered by hand. A fade with a new
  // flag needs it added here.
  engine_.ifadeinidling = engine_.ifadeoutidling = 0;
  engine_.ifadeinidlingsport = engine_.ifadeoutidlingsport = 0;
  engine_.ifadeinnfsr = engine_.ifadeoutnfsr = 0;
  engine_.ifadeoutsli = engine_.ifadeoutfsi1 = 0;
  engine_.ifadeoutblip = engine_.ifadeoutblipc = 0;
}

void Fades::StartFade(const Fade& fade, std::function<void()> step, double tick, double delay) {
  if (fade.ends_flag) End({.routine = fade.ends, .flag = fade.ends_flag});
  // A start of the clip may have lowered the flag on a routine that has yet to notice.
  if (engine_.*fade.flag == 0) StopRoutine(fade.routine);
  engine_.*fade.flag = 1;
  StartRoutine(fade.routine, Run(fade, std::move(step), tick, delay));
}

Routine Fades::Run(Fade fade, std::function<void()> step, double tick, double delay) {
  if (delay > 0) co_await Seconds{delay};
  const int& flag = engine_.*fade.flag;
  while (flag == 1) {
    if (!fade.log.empty()) log::Debug("{}", fade.log);
    co_await Seconds{tick};
    // The flag may have dropped during the wait, and a step then would move a player whose fade is
    // over.
    if (flag == 1) step();
  }
}

}  // namespace motorhum
