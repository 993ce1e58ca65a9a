#include "controllers/common/fades.h"

#include "platform/base/log.h"

namespace motorhum {

void Fades::Begin(const Fade& fade, FadingPlayer* player, double tick, double delay) {
  if (!player) return;
  if (fade.ends_flag) End({.routine = fade.ends, .flag = fade.ends_flag});
  // A start of the clip may have lowered the flag on a routine that has yet to notice.
  if (engine_.*fade.flag == 0) StopRoutine(fade.routine);
  engine_.*fade.flag = 1;
  StartRoutine(fade.routine, Run(fade, *player, tick, delay));
}

void Fades::End(const Fade& fade) {
  StopRoutine(fade.routine);
  engine_.*fade.flag = 0;
}

void Fades::EndAll() {
  StopAllRoutines();
  engine_.ifadeinidling = engine_.ifadeoutidling = 0;
  engine_.ifadeinidlingsport = engine_.ifadeoutidlingsport = 0;
  engine_.ifadeinnfsr = engine_.ifadeoutnfsr = 0;
  engine_.ifadeoutsli = engine_.ifadeoutfsi1 = 0;
  engine_.ifadeoutblip = engine_.ifadeoutblipc = 0;
}

Routine Fades::Run(Fade fade, FadingPlayer& player, double tick, double delay) {
  if (delay > 0) co_await Seconds{delay};
  const int& flag = engine_.*fade.flag;
  while (flag == 1) {
    if (!fade.log.empty()) log::Debug("{}", fade.log);
    co_await Seconds{tick};
    if (flag == 1) (player.*fade.step)();
  }
}

}  // namespace motorhum
