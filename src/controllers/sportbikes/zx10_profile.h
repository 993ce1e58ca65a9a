// The ZX10's numbers. The other sport bikes borrow its gears, its crackles and its Akra1 set.
#pragma once

#include "controllers/sportbikes/bike_machine.h"

namespace motorhum::zx10 {

using role::Blips;
using enum SoundState;

inline constexpr GearProfile kGears{
    .rises = {"AudioNSLIGear1", "AudioNSLIGear2", "AudioNSLIGear3", "AudioNSLIGear4",
              "AudioNSLIGear5"},
    .full_throttles = {"AudioNFSI1Gear1", "AudioNFSI1Gear2", "AudioNFSI1Gear3", "AudioNFSI1Gear4",
                       "AudioNFSI1Gear5"},
    .coast = "AudioNFSRGear1",
    .limiter = "AudioNRevLimiterGear",
    .launch_rise = "AudioLaunchC8000",
    .launch_hold = "AudioLaunchCConst8000",
    .launch_reduce = "AudioLaunchCReduce",
};

inline constexpr CracklePlayer kCrackles[] = {{Crackle::k8000, "AudioScriptCrackle8000"},
                                              {Crackle::k10000, "AudioScriptCrackle10000"}};
inline constexpr std::string_view kPopEffects[] = {"ExhaustPopZX10R"};

inline constexpr BandLog kCrackleLog{.crackled = "Inside Blipc10000------------------------"};

inline constexpr ReleaseBand kStockBands[] = {
    ReleaseBand{10001, 15000, kTopFall, Blips(14000), Crackle::k10000}.Logging(
        {.crackled = kTopCrackleLog}),
    ReleaseBand{6801, 10000, kCoastDown14000, Blips(14000), Crackle::k8000}.Logging(kCrackleLog),
    ReleaseBand{6201, 6800, kCoastDown10000, Blips(14000), Crackle::k8000}.Logging(kCrackleLog),
    {5601, 6200, kCoastDown7500, Blips(10000)},
    {5001, 5600, kCoastDown6000, Blips(7000)},
    {4101, 5000, kCoastDown5500, Blips(6000)},
    {3001, 4100, kCoastDown4000, Blips(6000), Crackle::kNone, 5000},
    {2001, 3000, kCoastDown3000, Blips(5000), Crackle::kNone, 4000},
};

inline constexpr ReleaseBand kAkra1Bands[] = {
    {10001, 15000, kTopFall, role::kFreeSpin, Crackle::k10000},
    ReleaseBand{6801, 10000, kCoastDown14000, Blips(14000), Crackle::k8000}.Logging(
        {"Inside Blipc14000"}),
    ReleaseBand{6201, 6800, kCoastDown10000, Blips(14000), Crackle::k8000}.Logging(kCrackleLog),
    {5601, 6200, kCoastDown7500, Blips(7000)},
    {5001, 5600, kCoastDown6000, Blips(6000)},
    {4101, 5000, kCoastDown5500, Blips(5000)},
    {3001, 4100, kCoastDown4000, Blips(4000)},
    ReleaseBand{2001, 3000, kCoastDown3000, Blips(4000)}.Logging({"Inside Blipc3000"}),
};

inline constexpr LimiterRange kLimiterRange{14000, 15000};
inline constexpr SweepProfile kSweep{.turn_rpm = 14500};
inline constexpr double kColdStarterTime = 0.65;
inline constexpr WarmUp kWarmUp{.seconds = 20, .starter_time = 0.35};

// With a stock exhaust the rise plays on under the limiter; with an Akra1, the top fall under a
// rise.
inline constexpr Roles kStockLimiterStops = role::kBlipClock | role::Blip(14000);
inline constexpr Roles kAkra1RiseStops = role::kFall | role::kCoastDowns;

constexpr SoundSetProfile StockSet(std::string_view recordings,
                                   std::span<const ReleaseBand> bands) {
  return {.recordings = recordings,
          .limiter = kLimiterRange,
          .bands = bands,
          .starter_time = kColdStarterTime,
          .free_spin = Push{2, 2000},
          .limiter_stops = kStockLimiterStops};
}

// The Akra1 recordings have no starter: a bike that uses them brings its own.
constexpr SoundSetProfile Akra1Set(std::span<const std::string_view> starter, double starter_time,
                                   std::span<const ReleaseBand> bands,
                                   std::string_view recordings = "zx10-akra1") {
  return {.recordings = recordings,
          .borrowed = starter,
          .limiter = kLimiterRange,
          .bands = bands,
          .starter_time = starter_time,
          .rise_stops = kAkra1RiseStops};
}

inline constexpr std::string_view kStarter[] = {"AudioStarting"};
inline constexpr std::string_view kFreeSpinPlayer[] = {"AudioNFSI1"};

inline constexpr SoundSetProfile kSets[] = {
    StockSet("zx10-stock", kStockBands),
    Akra1Set(kStarter, kColdStarterTime, kAkra1Bands),
};

inline constexpr BikeProfile kProfile{
    .controller = {.name = "AudioEngine",
                   .throttle = {150},
                   .key_on_clip = "AudioStartup",
                   .shut_down_clip = "AudioShutting",
                   .sets = kSets,
                   .pops = {kCrackles, kPopEffects},
                   .sweep = kSweep},
    .warm_up = kWarmUp,
    .gears = &kGears,
};

}  // namespace motorhum::zx10
