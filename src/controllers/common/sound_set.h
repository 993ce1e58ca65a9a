// The players of one exhaust, by role. A role may be empty, and then what is asked of it is not
// done.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "controllers/common/release_band.h"
#include "controllers/common/throttle.h"
#include "players/common/tracking_player.h"
#include "players/events/idle_player.h"

namespace motorhum {

struct LimiterRange {
  int from_rpm;
  int clamp_rpm;         // what the speed is set to on entry
  bool flickers = true;  // else the speed stays there
};

struct SoundSetProfile {
  std::string_view recordings;  // a set of the player catalogue
  // Players of other sets. Each takes its role from the set's own player, if that has one.
  std::span<const std::string_view> borrowed = {};
  // Players of the vehicle's other sets that this one starts and stops too, after its own of the
  // same role, such as a stock blip layer heard with an aftermarket set's. They stay their own
  // set's, which alone silences them at the shut-down and lets them write the engine speed.
  std::span<const std::string_view> joined = {};

  LimiterRange limiter;
  std::span<const ReleaseBand> bands = {};  // every band that holds the speed runs, in this order
  double starter_time = 0;
  std::optional<Push> free_spin = {};
  std::optional<Push> second_free_spin = {};

  Roles blip_layers = role::kBlips;
  Roles rise_stops = role::kFall | role::kTopFall | role::kCoastDowns;
  Roles free_spin_stops = role::kRise | role::kFall | role::kTopFall | role::kCoastDowns;
  Roles blip_stops = role::kIdle | role::kRise | role::kFreeSpin | role::kCoastDowns;
  Roles limiter_stops = role::kBlipClock | role::Blip(14000) | role::kRise | role::kFreeSpin;
  Roles idle_stops = role::kNone;  // at the idle return; else they play on under the idle

  std::string_view hidden_log = {};  // a developer log line, once it has lingered after a switch
};

class SoundSet {
 public:
  // A player and its role in the set that it belongs to.
  struct Member {
    Roles role;
    SamplePlayer* player;
  };

  // Places the players under a sound-source object of their own, a child of `parent`, but for those
  // that one of the vehicle's `sets` joins: they go beside it, so that they sound while it is
  // hidden.
  SoundSet(Object& parent, const SoundSetProfile& profile, std::span<const SoundSetProfile> sets,
           EngineState& engine, RunState& run);

  // Finds the players that this set joins among the vehicle's other sets. Throws std::out_of_range
  // for one that none of them lends.
  void Join(std::span<const SoundSet> sets);

  const SoundSetProfile& profile() const { return *profile_; }
  Object& sound_source() const { return *sound_source_; }
  // The players of this set that others join, and those of others that this one joins.
  std::span<const Member> lent() const { return lent_; }
  std::span<const Member> joined() const { return joined_; }

  // These also start and stop the joined players of those roles.
  void Play(Roles roles) const;
  void Stop(Roles roles) const;
  // Stops every player, also those that a plain stop lets play out.
  void Silence() const;

  // The seconds from a blip's start at that speed until the first layer whose stretch lies ahead
  // of it sounds; 0 where none does.
  float BlipGap(int rpm) const;

  // Only the current set's players write the engine speed.
  void SetCurrent(bool current) const;

  // These take one role, and return null for an empty one.
  SamplePlayer* Player(Roles role) const;
  TrackingPlayer* Tracking(Roles role) const;
  IdlePlayer* idle() const { return static_cast<IdlePlayer*>(Player(role::kIdle)); }

  template <typename Visit>
  void ForEach(Roles roles, Visit&& visit) const {
    for (int bit = 0; bit < Roles::kCount; ++bit) {
      if (players_[bit] && roles.Has({1U << bit})) visit(*players_[bit]);
    }
  }

 private:
  void Cast(const PlayerRow& row, std::span<const SoundSetProfile> sets, EngineState& engine,
            RunState& run);
  // The own players of those roles, then the joined ones.
  template <typename Visit>
  void ForEachWithJoined(Roles roles, Visit&& visit) const {
    ForEach(roles, visit);
    for (const Member& member : joined_) {
      if (roles.Has(member.role)) visit(*member.player);
    }
  }

  const SoundSetProfile* profile_;
  Object* sound_source_;
  std::array<SamplePlayer*, Roles::kCount> players_{};
  std::vector<Member> lent_;
  std::vector<Member> joined_;
};

}  // namespace motorhum
