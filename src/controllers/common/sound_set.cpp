/*
 * Turns catalogue rows into players and works them by role. The constructor casts the borrowed
 * rows and then the set's own through CastingOf, which picks a role and a player class, and each
 * player lands in the slot of its role's bit. Join has to follow once all the sets exist, as it
 * copies entries from their lent lists. From then on Play, Stop and BlipGap reach the joined
 * players too, while Silence and SetCurrent keep to the set's own slots.
 */
#include "controllers/common/sound_set.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "players/blip/blip_clock.h"
#include "players/blip/target_blip_player.h"
#include "players/catalogue/catalogue.h"
#include "players/coastdown/coast_down_player.h"
#include "players/events/event_player.h"
#include "players/events/limiter_player.h"
#include "players/rev/fall_player.h"
#include "players/rev/rise_player.h"

namespace motorhum {
namespace {

struct Casting {
  Roles role;
  SamplePlayer& (*add)(Object&, std::string_view, EngineState&, RunState&) = nullptr;
};

// The lambda captures nothing, so it converts to the plain function pointer in Casting, and one
// return type serves for all the player classes.
template <typename Player>
Casting As(Roles role) {
  return {
      role,
      [](Object& parent, std::string_view name, EngineState& engine,
         RunState& run) -> SamplePlayer& { return AddPlayer<Player>(parent, name, engine, run); }};
}

// No role for the players that all sets share, such as those of the gears and the crackles.
Casting CastingOf(const PlayerRow& row) {
  const Roles leading = role::Leading(static_cast<SoundState>(row.code));
  switch (row.family) {
    case Family::kStarter:
      return As<EventPlayer>(role::kStarter);
    case Family::kIdle:
      return As<IdlePlayer>(row.sport ? role::kNone : role::kIdle);
    case Family::kRise:
    case Family::kFreeSpin:
    case Family::kSecondFreeSpin:
      return As<RisePlayer>(leading);
    case Family::kFall:
      return As<FallPlayer>(leading);
    case Family::kTopFall:
      return As<TopFallPlayer>(leading);
    case Family::kLimiter:
      return As<LimiterPlayer>(row.crackles ? role::kCrackleLimiter : role::kLimiter);
    case Family::kBlipClock:
      return As<BlipClock>(leading);
    case Family::kTargetBlip:
      return As<TargetBlipPlayer>(role::Blip(row.target));
    case Family::kCoastDown:
      return As<CoastDownPlayer>(leading);
    default:
      return {};
  }
}

bool IsJoined(std::string_view name, std::span<const SoundSetProfile> sets) {
  return std::ranges::any_of(sets, [name](const SoundSetProfile& set) {
    return std::ranges::find(set.joined, name) != set.joined.end();
  });
}

}  // namespace

SoundSet::SoundSet(Object& parent, const SoundSetProfile& profile,
                   std::span<const SoundSetProfile> sets, EngineState& engine, RunState& run)
    : profile_(&profile), sound_source_(&parent.AddChild(std::string(profile.recordings))) {
  const Catalogue& catalogue = Catalogue::BuiltIn();
  // Borrowed rows are cast by name alone; the `started` test below applies only to the set's own
  // recordings.
  for (const std::string_view name : profile.borrowed) {
    Cast(catalogue.Player(name), sets, engine, run);
  }
  for (const PlayerRow& row : catalogue.players()) {
    if (row.set->name == profile.recordings && row.started) Cast(row, sets, engine, run);
  }
}

// The first player for a role keeps it: a borrowed one, or the limiter ahead of the gear limiter.
void SoundSet::Cast(const PlayerRow& row, std::span<const SoundSetProfile> sets,
                    EngineState& engine, RunState& run) {
  // A row without a role has a null `add`, so it must return before the call below. A blip row
  // whose target is not in kBlipTargets also gets an empty role, and hence no player.
  const Casting casting = CastingOf(row);
  if (casting.role == role::kNone || Player(casting.role)) return;
  const bool lent = IsJoined(row.name, sets);
  SamplePlayer& player =
      casting.add(lent ? *sound_source_->parent() : *sound_source_, row.name, engine, run);
  // The position of the role's single bit is its slot: Blip(4000) is the third target, so its bit
  // is 10 + 2 and its slot 12.
  players_[std::countr_zero(casting.role.bits)] = &player;
  if (lent) lent_.push_back({casting.role, &player});
}

void SoundSet::Join(std::span<const SoundSet> sets) {
  for (const std::string_view name : profile_->joined) {
    // The search does not stop at a match, so where several sets lend the same name, the last of
    // them wins.
    const Member* found = nullptr;
    for (const SoundSet& set : sets) {
      for (const Member& member : set.lent_) {
        if (&set != this && member.player->row().name == name) found = &member;
      }
    }
    if (!found) throw std::out_of_range(fmt::format("no other sound set lends {}", name));
    joined_.push_back(*found);
  }
}

void SoundSet::Play(Roles roles) const {
  ForEachWithJoined(roles, [](SamplePlayer& player) { player.Play(); });
}

// A joined layer that is cut with the set's own keeps a release from sounding a blip it has left.
void SoundSet::Stop(Roles roles) const {
  ForEachWithJoined(roles, [](SamplePlayer& player) { player.Stop(); });
}

void SoundSet::Silence() const {
  ForEach(role::kAll, [](SamplePlayer& player) { player.Silence(); });
}

// Suppose that at 4500 rpm the layers for 4000, 5000 and 6000 give delays of 0.1, 0.3 and 0.5.
// Then `any` is 0.1 but `ahead` is 0.3, which is returned. Layers that give no delay do not count,
// and if none gives one the result is 0, which StartBlip takes as no gap to bridge.
float SoundSet::BlipGap(int rpm) const {
  // The first layer ahead of the speed takes up the sweep. Where none sounds the blip has but the
  // tails of the layers behind it, and the first of those to sound ends the gap.
  std::optional<float> ahead;
  std::optional<float> any;
  const auto earliest = [](std::optional<float>& gap, float delay) {
    gap = std::min(gap.value_or(delay), delay);
  };
  ForEachWithJoined(profile_->blip_layers, [&](const SamplePlayer& player) {
    // The profile chooses these roles freely, so a player of another class may turn up here and is
    // passed over.
    const auto* layer = dynamic_cast<const TargetBlipPlayer*>(&player);
    if (!layer) return;
    if (const std::optional<float> delay = layer->StartDelay(rpm)) {
      earliest(any, *delay);
      if (layer->row().target > rpm) earliest(ahead, *delay);
    }
  });
  return ahead.value_or(any.value_or(0));
}

void SoundSet::SetCurrent(bool current) const {
  ForEach(role::kAll, [current](SamplePlayer& player) { player.set_in_use(current); });
}

SamplePlayer* SoundSet::Player(Roles role) const {
  // An empty role must be caught first: countr_zero of 0 is 32, beyond the 25 slots. Of several
  // roles combined, only the lowest bit would be looked up.
  return role == role::kNone ? nullptr : players_[std::countr_zero(role.bits)];
}

// Also null where the role is filled by a player that is not a TrackingPlayer.
TrackingPlayer* SoundSet::Tracking(Roles role) const {
  return dynamic_cast<TrackingPlayer*>(Player(role));
}

}  // namespace motorhum
