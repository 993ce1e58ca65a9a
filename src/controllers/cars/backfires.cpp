/*
 * Shows a backfire and, for as long as the limiter holds, repeats it in volleys. Explode is the
 * way in: it starts the volley routine, fires the effects that the profile asks for, and flashes
 * the light if there is one. The volleys end by themselves, because their routine watches the
 * engine state that the car's machine changes.
 */
#include "controllers/cars/backfires.h"

#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "players/events/exhaust_pop.h"

namespace motorhum {
namespace {

constexpr Seconds kVolleyPeriod{0.02};
constexpr Seconds kFlash{0.1};

}  // namespace

void Backfires::Explode() {
  StartRoutine("ExhaustRapidBackfires", ExhaustRapidBackfires());
  if (profile_.flames == Flames::kAll) {
    pops_.Explode();
  } else if (profile_.flames == Flames::kOneOfEachPair) {
    Fire(DrawsHigh(6) ? 1 : 0);
    Fire(DrawsHigh(5) ? 3 : 2);
  }
  if (light_) StartRoutine("LightOffExhaust", LightOffExhaust());
}

void Backfires::Fire(int effect) { pops_.effects()[effect]->ExhaustPop(); }

// A bound of 6 succeeds with 4 or 5, one time in three; a bound of 5 only with 4, one time in
// five.
bool Backfires::DrawsHigh(int bound) { return world().random().Range(0, bound) > 3; }

Routine Backfires::ExhaustRapidBackfires() {
  // In any state but kLimiter the routine ends at once, without a volley.
  while (engine_.itrate == SoundState::kLimiter) {
    if (profile_.logs_state) log::Debug("pop0 itrate={}", Code(engine_.itrate));
    co_await kVolleyPeriod;
    if (DrawsHigh(6)) {
      log::Debug("pop2");
      Fire(1);
    } else {
      log::Debug("pop1");
      for (int effect = 0; effect < profile_.volley_size; ++effect) Fire(effect);
    }
  }
}

Routine Backfires::LightOffExhaust() {
  light_->LightOnExhaust();
  co_await kFlash;
  light_->LightOff2Exhaust();
}

}  // namespace motorhum
