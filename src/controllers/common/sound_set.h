// The players of one exhaust, by role. A role may be empty, and then what is asked of it is not
// done.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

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
  // Places the players under a sound-source object of their own, a child of `parent`.
  SoundSet(Object& parent, const SoundSetProfile& profile, EngineState& engine, RunState& run);

  const SoundSetProfile& profile() const { return *profile_; }
  Object& sound_source() const { return *sound_source_; }

  void Play(Roles roles) const;
  void Stop(Roles roles) const;
  // Stops every player, also those that a plain stop lets play out.
  void Silence() const;

  // The seconds from a blip's start at that speed until the layer that takes up its sweep.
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
  void Cast(const PlayerRow& row, EngineState& engine, RunState& run);

  const SoundSetProfile* profile_;
  Object* sound_source_;
  std::array<SamplePlayer*, Roles::kCount> players_{};
};

}  // namespace motorhum
