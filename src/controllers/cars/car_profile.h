// The numbers that tell one performance car from another, and those that several of them share.
#pragma once

#include <cstddef>
#include <string_view>

#include "controllers/cars/backfires.h"
#include "controllers/cars/car_bands.h"
#include "controllers/common/idle_settle.h"
#include "controllers/common/sound_machine.h"

namespace motorhum {

// In sport mode, on letting go of a rise above that speed.
struct RiseBackfire {
  int above_rpm = 6000;
  Crackle crackle = Crackle::kNone;
};

// clang-format off
inline constexpr int kLongSettleRpm[] = {
    800,  1000, 1500, 1800, 1800, 1800, 2000, 2000, 2200, 2200, 2300, 2400, 2500, 2500, 2500, 2500,
    2500, 2700, 2800, 2800, 2600, 2400, 2400, 2300, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000,
    2000, 2000, 2000};
inline constexpr int kShortSettleRpm[] = {
    800,  1000, 1500, 1800, 2000, 2200, 2500, 2800, 3000, 3200, 3000, 2800, 2800, 2500, 2500, 2200,
    2200, 2200, 2000, 2000, 2000, 2000};
// clang-format on

inline constexpr SettleProfile kLongSettle{0.5, 0.04, kLongSettleRpm};
inline constexpr SettleProfile kShortSettle{0.5, 0.04, kShortSettleRpm};

inline constexpr double kSlowFadeTick = 0.05;

struct CarProfile {
  ControllerProfile controller;
  NeutralRules rules;
  BackfireProfile backfires;
  RiseBackfire rise_backfire = {};
  SettleProfile settle = kLongSettle;

  // The engine counts as idling from the start on, so the throttle need not wait for the idle loop.
  // Until one of them acts, the start button is locked.
  bool idles_from_start = false;
  bool has_turbo = true;
  // A second idle loop over the set's own. It is heard once a Mustang has started in sport mode.
  std::string_view sport_layer = "AudioIdlingMustangSport";
  bool blip_stops_sport_layer = true;  // with the first set
  std::size_t sets_at_idle = 3;        // the sets that can be switched between while idling
};

inline constexpr ConsolePlaces kCarConsolePlaces{{900, 140, 0}, {1530, 760, 0}, {0.35F, 0.3F, 0}};

constexpr ControllerProfile CarController(std::string_view name, float rpm_per_unit,
                                          std::string_view shut_down_clip,
                                          std::span<const SoundSetProfile> sets, PopsProfile pops) {
  return {.name = name,
          .throttle = {rpm_per_unit, 1},
          .key_on_clip = "AudioStartupMustang",
          .shut_down_clip = shut_down_clip,
          .sets = sets,
          .pops = pops,
          .sweep = {.turn_rpm = 8000, .tick = 0.02},
          .console_places = kCarConsolePlaces,
          .throttle_delay = 1.7};
}

constexpr NeutralRules CarRules(Push stab, int blip_cap, double idle_fade_in_tick) {
  return {
      .rise_cap = 5999, .stab = stab, .blip_cap = blip_cap, .idle_fade_in_tick = idle_fade_in_tick};
}

// Every car has the Huracan's two lower crackles.
constexpr std::array<CracklePlayer, 3> CarCrackles(std::string_view crackle_8000) {
  return {{{Crackle::k4000, "AudioScriptCrackle4000S1000RR"},
           {Crackle::k6000, "AudioScriptCrackle6000S1000RR"},
           {Crackle::k8000, crackle_8000}}};
}

inline constexpr auto kR35Crackles = CarCrackles("AudioScriptCrackle8000R35");

// A stock set's rise also cuts the starter short, and its limiter the upper coast-downs.
inline constexpr Roles kStockRiseStops =
    role::kStarter | role::kFall | role::kTopFall | role::kCoastDowns;
inline constexpr Roles kStockLimiterStops = role::kBlipClock | role::kRise |
                                            role::Leading(SoundState::kCoastDown6000) |
                                            role::Leading(SoundState::kCoastDown5500);

}  // namespace motorhum
