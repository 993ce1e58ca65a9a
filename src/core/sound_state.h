// The sound state codes: which stage of the engine sounds, and so which player leads.
#pragma once

namespace motorhum {

enum class SoundState : int {
  kOff = -1,
  kIdle = 1,
  kRise = 2,
  kFreeSpin = 3,
  kSecondFreeSpin = 4,
  kFall = 4999,
  kBlip = 5000,
  kBlipReleased = 5001,  // gives way to a coast-down or the top fall within its frame
  kCoastDown3000 = 6002,
  kCoastDown4000 = 6003,
  kCoastDown5500 = 6004,
  kCoastDown6000 = 6005,
  kCoastDown7500 = 6006,
  kCoastDown10000 = 6007,
  kCoastDown14000 = 6008,
  kTopFall = 6100,
  kLimiter = 10000,

  kGearIdle = 100,
  kGearRise1 = 200,          // then 202 to 205: see GearRise
  kGearFullThrottle1 = 300,  // then 302 to 305
  kGearCoast = 49990,
  kGearLimiter = 100000,
};

inline constexpr int kTopGear = 5;

constexpr int Code(SoundState state) { return static_cast<int>(state); }

constexpr SoundState GearRise(int gear) {
  return static_cast<SoundState>(Code(SoundState::kGearRise1) + (gear == 1 ? 0 : gear));
}

constexpr SoundState GearFullThrottle(int gear) {
  return static_cast<SoundState>(Code(SoundState::kGearFullThrottle1) + (gear == 1 ? 0 : gear));
}

constexpr bool IsRising(SoundState state) {
  return state >= SoundState::kRise && state <= SoundState::kSecondFreeSpin;
}

constexpr bool IsCoastDown(SoundState state) {
  return state >= SoundState::kCoastDown3000 && state <= SoundState::kCoastDown14000;
}

// On the way down to idle, in neutral.
constexpr bool IsFalling(SoundState state) {
  return state == SoundState::kFall || state == SoundState::kTopFall || IsCoastDown(state);
}

// Rising or at full throttle in any gear.
constexpr bool IsPullingInGear(SoundState state) {
  return state >= GearRise(1) && state <= GearFullThrottle(kTopGear);
}

}  // namespace motorhum
