// The roles that players have in a sound set. They combine with `|`, so that a rule can say what it
// starts and stops in one line.
#pragma once

#include <array>
#include <cstdint>

#include "core/sound_state.h"

namespace motorhum {

struct Roles {
  static constexpr int kCount = 25;

  constexpr Roles operator|(Roles other) const { return {bits | other.bits}; }
  constexpr Roles Without(Roles other) const { return {bits & ~other.bits}; }
  constexpr bool Has(Roles other) const { return (bits & other.bits) != 0; }
  constexpr bool operator==(const Roles&) const = default;

  std::uint32_t bits = 0;
};

namespace role {

inline constexpr Roles kNone;
inline constexpr Roles kAll{(1U << Roles::kCount) - 1};

inline constexpr Roles kStarter{1U << 0};
inline constexpr Roles kIdle{1U << 1};
inline constexpr Roles kRise{1U << 2};
inline constexpr Roles kFreeSpin{1U << 3};
inline constexpr Roles kSecondFreeSpin{1U << 4};
inline constexpr Roles kFall{1U << 5};
inline constexpr Roles kTopFall{1U << 6};
inline constexpr Roles kLimiter{1U << 7};
inline constexpr Roles kCrackleLimiter{1U << 8};
inline constexpr Roles kBlipClock{1U << 9};

inline constexpr int kFirstBlipBit = 10;
inline constexpr std::array kBlipTargets = {2000, 3000, 4000, 5000, 6000, 7000, 10000, 14000};

// The blip layers with a target from `lowest` to `highest`.
constexpr Roles Blips(int lowest, int highest = kBlipTargets.back()) {
  Roles roles;
  for (std::size_t i = 0; i < kBlipTargets.size(); ++i) {
    const bool within = kBlipTargets[i] >= lowest && kBlipTargets[i] <= highest;
    if (within) roles.bits |= 1U << (kFirstBlipBit + i);
  }
  return roles;
}

constexpr Roles Blip(int target) { return Blips(target, target); }

inline constexpr int kFirstCoastDownBit = kFirstBlipBit + kBlipTargets.size();
inline constexpr Roles kBlips = Blips(0);
inline constexpr Roles kCoastDowns{kAll.bits >> kFirstCoastDownBit << kFirstCoastDownBit};

// The player that the engine speed is read from in that state, if a sound set has one.
constexpr Roles Leading(SoundState state) {
  if (IsCoastDown(state)) {
    return {1U << (kFirstCoastDownBit + Code(state) - Code(SoundState::kCoastDown3000))};
  }
  switch (state) {
    case SoundState::kRise:
      return kRise;
    case SoundState::kFreeSpin:
      return kFreeSpin;
    case SoundState::kSecondFreeSpin:
      return kSecondFreeSpin;
    case SoundState::kFall:
      return kFall;
    case SoundState::kTopFall:
      return kTopFall;
    case SoundState::kBlip:
      return kBlipClock;
    default:
      return kNone;
  }
}

}  // namespace role
}  // namespace motorhum
