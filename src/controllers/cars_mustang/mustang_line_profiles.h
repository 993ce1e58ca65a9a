// The numbers of the Mustang, of the two cars that were modelled on it, and of the Huracan.
#pragma once

#include "controllers/cars/car_profile.h"

namespace motorhum::mustang_line {

using enum SoundState;

// Huracan

inline constexpr auto kHuracanCrackles = CarCrackles("AudioScriptCrackle8000S1000RR");
inline constexpr std::string_view kHuracanPopEffects[] = {
    "ExhaustPopHuracan", "ExhaustPopHuracan1", "ExhaustPopHuracan2", "ExhaustPopHuracan3"};
// Shared with kMustang below, so a change to these crackles or pops reaches both cars.
inline constexpr PopsProfile kHuracanPops{kHuracanCrackles, kHuracanPopEffects};
inline constexpr std::string_view kHuracanSportIdle = "AudioIdlingSportS1000RRAkra";

// Each row gives the lowest and highest engine speed of a release, both included, then the state
// it leads to. The rows meet without a gap from 2001 to 15000: a release at 4100 falls in the
// kCoastDown4000 row and one at 4101 in the kCoastDown5500 row. The state names are therefore no
// guide to the limits, and a release at 2000 matches no row.
inline constexpr BandEdges kHuracanEdges[] = {
    {8000, 15000, kTopFall, Crackle::k8000},      {6001, 7999, kCoastDown7500, Crackle::k8000},
    {5001, 6000, kCoastDown6000, Crackle::k6000}, {4101, 5000, kCoastDown5500, Crackle::k4000},
    {3001, 4100, kCoastDown4000, Crackle::k4000}, {2001, 3000, kCoastDown3000},
};

inline constexpr SoundSetProfile kHuracanSets[] = {
    {.recordings = "huracan-stock",
     .limiter = {7800, 8500},
     .bands = kCarBands<kHuracanEdges, kMustangCuts>,
     .starter_time = 1.5,
     .limiter_stops = role::kBlipClock},
};

// A lambda builds the profile at compile time, because CarController gives every car the Mustang's
// key-on clip and that field has to be replaced afterwards.
inline constexpr CarProfile kHuracan = [] {
  CarProfile huracan{
      .controller = CarController("AudioEngineS1000RRAkra", 250, "AudioShuttingS1000RRAkra",
                                  kHuracanSets, kHuracanPops),
      .rules = CarRules({10, 8000}, 5499, kSlowFadeTick),
      .backfires = {.flames = Flames::kAll},
      .rise_backfire = {4000, Crackle::k8000},
      .settle = kShortSettle,
      .idles_from_start = true,
      .has_turbo = false,
      .sport_layer = {},
  };
  huracan.controller.key_on_clip = "AudioStartupS1000RRAkra";
  return huracan;
}();

// Mustang

// The two lowest overlap: a release in both starts both clips, and the lower one leads.
inline constexpr BandEdges kMustangEdges[] = {
    {6500, 15000, kTopFall, Crackle::k8000},
    {5401, 6499, kCoastDown6000, Crackle::k6000},
    {4001, 5400, kCoastDown5500, Crackle::k4000},
    {2801, 4000, kCoastDown4000, Crackle::k4000},
    {1501, 3500, kCoastDown3000},
};

// The three sets differ in their recordings alone, so a limit or band edited here changes all of
// them.
constexpr SoundSetProfile MustangSet(std::string_view recordings) {
  return {.recordings = recordings,
          .limiter = {7400, 7400},
          .bands = kCarBands<kMustangEdges, kMustangCuts>,
          .starter_time = 2.41};
}

// The order must match the Exhaust enum in AudioEngineMustang, whose values go to ChooseSet as
// indices: kGT350 is 2, the third entry.
inline constexpr SoundSetProfile kMustangSets[] = {
    MustangSet("mustang-roush"), MustangSet("mustang-borla1"), MustangSet("mustang-gt350")};

// With two sets at idle, only indices 0 and 1 can be exchanged while the engine idles; the GT350
// set at index 2 has to be chosen before the start.
inline constexpr CarProfile kMustang{
    .controller =
        CarController("AudioEngineMustang", 75, "AudioShuttingMustang", kMustangSets, kHuracanPops),
    .rules = CarRules({10, 8000}, 5499, kSlowFadeTick),
    .backfires = {.flames = Flames::kAll},
    .rise_backfire = {4000, Crackle::k8000},
    .settle = kShortSettle,
    .idles_from_start = true,
    .has_turbo = false,
    .sets_at_idle = 2,
};

// R34

inline constexpr BandEdges kR34Edges[] = {
    {6500, 10000, kTopFall, Crackle::k8000, kTurboNoFlames},
    {5801, 6499, kCoastDown6000, Crackle::k8000, kTurbo},
    {4801, 5800, kCoastDown5500, Crackle::kNone, kTurbo},
    {3001, 4800, kCoastDown4000, Crackle::kNone, kTurbo},
    {1501, 3000, kCoastDown3000},
};

// Indexed by the Exhaust enum in AudioEngineR34. Both sets use the R34's bands, even the one with
// the Mustang's recordings: a release at 5400 names no crackle here, but Crackle::k4000 in the
// Mustang.
inline constexpr SoundSetProfile kR34Sets[] = {
    {.recordings = "r34-stock",
     .limiter = {6600, 7400},
     .bands = kCarBands<kR34Edges, kStockCuts>,
     .starter_time = 2.5,
     .rise_stops = kStockRiseStops,
     .limiter_stops = kStockLimiterStops},
    {.recordings = "mustang-borla1",
     .limiter = {6600, 7400},
     .bands = kCarBands<kR34Edges, kMustangCuts>,
     .starter_time = 2.5},
};

inline constexpr auto kR34Crackles = CarCrackles("AudioScriptCrackle8000R34");
inline constexpr std::string_view kR34Pops[] = {"ExhaustPop0R34", "ExhaustPop1R34"};

// The settle, turbo and idles_from_start fields keep their defaults, so this car, unlike the
// Mustang, settles by the long table, and its throttle waits for the idle loop.
inline constexpr CarProfile kR34{
    .controller =
        CarController("AudioEngineR34", 75, "AudioShuttingR34", kR34Sets, {kR34Crackles, kR34Pops}),
    .rules = CarRules({10, 8000}, 5499, kSlowFadeTick),
    .backfires = {.flames = Flames::kNone, .at_limiter = true, .volley_size = 1},
};

// Corvette

inline constexpr BandEdges kCorvetteEdges[] = {
    {6600, 10000, kTopFall, Crackle::k8000, kTurboNoFlames},
    {5201, 6599, kCoastDown6000, Crackle::k8000, kTurbo},
    {4001, 5200, kCoastDown5500, Crackle::kNone, kTurbo},
    {3501, 4000, kCoastDown4000, Crackle::kNone, kTurbo},
    {1501, 3500, kCoastDown3000},
};

inline constexpr std::string_view kCorvetteExteriorBorrowed[] = {"AudioNBLIP7000R35"};
inline constexpr std::string_view kCorvetteInteriorBorrowed[] = {"AudioNBLIPCorvette"};

// The order follows the Seat enum in AudioEngineCorvette. The scene's third choice,
// kAftermarket1Exhaust, has no entry of its own but reuses index 1.
inline constexpr SoundSetProfile kCorvetteSets[] = {
    {.recordings = "corvette-stock",
     .borrowed = kCorvetteExteriorBorrowed,
     .limiter = {6500, 7400},
     .bands = kCarBands<kCorvetteEdges, kStockCuts>,
     .starter_time = 2.4,
     .rise_stops = kStockRiseStops,
     .limiter_stops = kStockLimiterStops},
    {.recordings = "corvette-interior",
     .borrowed = kCorvetteInteriorBorrowed,
     .limiter = {6500, 7400},
     .bands = kCarBands<kCorvetteEdges, kMustangCuts>,
     .starter_time = 2.4},
};

inline constexpr std::string_view kCorvettePops[] = {"ExhaustPop0Corvette", "ExhaustPop1R35",
                                                     "ExhaustPop2R35", "ExhaustPop3R35"};

inline constexpr CarProfile kCorvette = [] {
  CarProfile corvette{
      .controller = CarController("AudioEngineCorvette", 75, "AudioShuttingR35", kCorvetteSets,
                                  {kR35Crackles, kCorvettePops}),
      .rules = CarRules({15, 8000}, 5499, kFadeTick),
      .backfires = {.flames = Flames::kNone, .at_limiter = true},
      .blip_stops_sport_layer = false,
  };
  // Replaces the 8000 that CarController sets for every car, so it must follow the initialiser.
  corvette.controller.sweep.turn_rpm = 7000;
  return corvette;
}();

}  // namespace motorhum::mustang_line
