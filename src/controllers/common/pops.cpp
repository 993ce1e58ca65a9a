/*
 * Pairs crackle clips with flames at the pipes. Backfire checks the option, then calls PlayCrackle
 * and Explode, which do not.
 */
#include "controllers/common/pops.h"

#include "platform/base/log.h"
#include "players/events/event_player.h"
#include "players/events/exhaust_pop.h"

namespace motorhum {
namespace {

constexpr int kFallCrackleFloor = 7000;

}  // namespace

Pops::Pops(Object& parent, const PopsProfile& profile, const ControllerLinks& links,
           EngineState& engine, RunState& run, Locations& locations)
    : tick_(links.PopsCrackles1Tick) {
  for (const auto& [crackle, name] : profile.crackles) {
    auto& player = AddPlayer<EventPlayer>(parent, name, engine, run);
    locations.Place(player);
    // One slot a crackle: a second entry for the same one would replace the first.
    crackles_[static_cast<std::size_t>(crackle)] = &player;
  }
  for (const std::string_view name : profile.effects) {
    // The count so far is this effect's index: with two pipes, three effects go to pipes 0, 1 and
    // 0.
    const PopLinks pipe =
        links.pops.empty() ? PopLinks{} : links.pops[effects_.size() % links.pops.size()];
    Object& emitter = pipe.emitter ? *pipe.emitter : parent;
    effects_.push_back(&emitter.Add<ExhaustPopEffect>(name, run, pipe.locallight));
  }
  SetEnabled(false);
}

void Pops::SetEnabled(bool enabled) {
  enabled_ = enabled;
  SetShown(tick_, enabled);
}

void Pops::Backfire(Crackle crackle) {
  if (!enabled_ || crackle == Crackle::kNone) return;
  PlayCrackle(crackle);
  Explode();
}

void Pops::BackfireAtFall(int rpm) {
  // 7000 itself stays quiet, 7001 sets it off.
  if (!enabled_ || rpm <= kFallCrackleFloor) return;
  log::Debug("{}", kTopCrackleLog);
  Backfire(Crackle::k10000);
}

void Pops::PlayCrackle(Crackle crackle) {
  // A crackle that the profile gives no clip has a null slot and stays silent, though Backfire
  // still sets off the flames.
  if (EventPlayer* player = crackles_[static_cast<std::size_t>(crackle)]) player->Play();
}

void Pops::Explode() {
  for (ExhaustPopEffect* effect : effects_) effect->ExhaustPop();
}

}  // namespace motorhum
