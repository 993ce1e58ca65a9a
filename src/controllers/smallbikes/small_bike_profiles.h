// The numbers of the three small bikes. The two-strokes have only a stock set of their own, and
// borrow the Ninja250's other two.
#pragma once

#include <array>

#include "controllers/smallbikes/small_bike.h"

namespace motorhum::small_bikes {

inline constexpr ConsolePlaces kConsolePlaces{{980, 130, 0}, {990, 130, 0}, {5, 1.5F, 0}};
inline constexpr SweepProfile kSweep{.turn_rpm = 12500};
inline constexpr RangeTable<int> kBar{kBarSegmentRows, kConsoleTopRpm};
inline constexpr RangeTable<int> kLateBar{kLateBarSegmentRows, kConsoleTopRpm};
// The settle peaks at 2200, so it stays well inside this top.
inline constexpr int kSettleTopRpm = 3299;

inline constexpr Push kNinjaPush{2, 2000};
// Looked at only while a free spin already plays, so it acts as a second stage after the first
// push.
inline constexpr Push kNinjaHarderPush{4, 12000};
// The settle starts along with the starter and takes 0.4 s of delay and 53 ticks of 0.05 s, 3.05 s
// in all, so the idle comes in just after it.
inline constexpr double kNinjaStarterTime = 3.1;

// The BMSRevo recordings lack these two; without a limiter clip a held throttle would fall silent.
inline constexpr std::string_view kBmsRevoBorrows[] = {"AudioNFSI2Ninja250",
                                                       "AudioNRevLimiterNinja250Yoshi1"};

// The order is that of SmallBike::Exhaust, whose values index this array. The yoshi1 set names no
// second push, so its free spin has a single stage.
inline constexpr SoundSetProfile kNinja250Sets[] = {
    {.recordings = "ninja250-stock",
     .limiter = {12000, 12500},
     .starter_time = kNinjaStarterTime,
     .free_spin = kNinjaPush,
     .second_free_spin = kNinjaHarderPush},
    {.recordings = "ninja250-yoshi1",
     .limiter = {12000, 12500},
     .starter_time = kNinjaStarterTime,
     .free_spin = kNinjaPush},
    {.recordings = "ninja250-bmsrevo",
     .borrowed = kBmsRevoBorrows,
     .limiter = {12000, 12500, false},
     .starter_time = kNinjaStarterTime,
     .free_spin = kNinjaPush,
     .second_free_spin = kNinjaHarderPush},
};

inline constexpr CracklePlayer kNinja250Crackles[] = {
    {Crackle::k8000, "AudioScriptNinja400Crackle8000"},
    {Crackle::k10000, "AudioScriptNinja400Crackle10000"}};
// A release at 6000 sets off k8000 and one at 9000 k10000. Exactly 7000, and anything below 5001,
// stays without a crackle.
inline constexpr RangeTable<Crackle>::Row kNinja250CrackleRows[] = {
    {5001, Crackle::k8000}, {7000, Crackle::kNone}, {7001, Crackle::k10000}};
inline constexpr std::string_view kNinja250Pop[] = {"ExhaustPopNinja400"};
// The settle's 800 lights one segment and its 2000 two. The flutter to 2200 still lights two, so
// it shows in the readout alone.
inline constexpr RangeTable<int>::Row kNinja250SettleRows[] = {
    {1, 2}, {300, 1}, {1900, 2}, {2900, 3}};

inline constexpr SmallBikeProfile kNinja250{
    .controller = {.name = "AudioEngineNinja250",
                   .throttle = {150},
                   .key_on_clip = "AudioStartupNinja250",
                   .shut_down_clip = "AudioShuttingNinja250",
                   .sets = kNinja250Sets,
                   .pops = {kNinja250Crackles, kNinja250Pop},
                   .sweep = kSweep,
                   .console_places = kConsolePlaces},
    .crackles = {kNinja250CrackleRows, kConsoleTopRpm},
    .segments = kBar,
    .sweep_segments = kBar,
    .settle_segments = {kNinja250SettleRows, kSettleTopRpm},
};

// One limiter serves every set of both two-strokes: the Ninja250's sounds an octave too high.
// It bounces the Jawa between 6000 and 6500. The Vespa's full throttle asks for exactly 6000, so
// there the bounce would read as a release: the Vespa stays at 6000 until the slider falls below.
inline constexpr std::string_view kTwoStrokeLimiter[] = {"AudioNRevlimiterJawa2s"};
inline constexpr std::string_view kPuffs[] = {"ExhaustPop1Jawa2s", "ExhaustPop2Jawa2s"};

// Builds the three sets in the order of SmallBike::Exhaust, with only the stock recordings
// differing between the two bikes. No set gets a second free spin, so that state is never entered.
constexpr std::array<SoundSetProfile, 3> TwoStrokeSets(std::string_view stock,
                                                       std::optional<Push> free_spin,
                                                       bool limiter_bounces) {
  const auto set = [=](std::string_view recordings) -> SoundSetProfile {
    // The 0.5 s holds for the borrowed recordings too, in place of the Ninja250's 3.1 s. The idle
    // therefore starts while the settle still has most of its ticks to go.
    return {.recordings = recordings,
            .borrowed = kTwoStrokeLimiter,
            .limiter = {6000, 6000, limiter_bounces},
            .starter_time = 0.5,
            .free_spin = free_spin};
  };
  return {set(stock), set("ninja250-yoshi1"), set("ninja250-bmsrevo")};
}

// The profile keeps a span, which doesn't own the sets. They have to be named constants that
// outlive it, as kJawaSets and kVespaSets are; a temporary array would leave the span dangling.
constexpr ControllerProfile TwoStroke(std::string_view name, ThrottleScale throttle,
                                      std::string_view shut_down_clip,
                                      std::span<const SoundSetProfile> sets) {
  // Only effects are given for the pops, and the two bikes' profiles leave out the crackle table
  // as well, so a release finds no crackle at any speed.
  return {.name = name,
          .throttle = throttle,
          .key_on_clip = "AudioStartupJawa2s",
          .shut_down_clip = shut_down_clip,
          .sets = sets,
          .pops = {.effects = kPuffs},
          .sweep = kSweep,
          .console_places = kConsolePlaces,
          .counts_revs = false};
}

// Without a push, these sets have no threshold at which a free spin could start.
inline constexpr auto kJawaSets = TwoStrokeSets("jawa-stock", std::nullopt, true);
// The bar goes from one segment to two at the settle's 1800 and stays there through the flutter.
inline constexpr RangeTable<int>::Row kJawaSettleRows[] = {{1, 1}, {1600, 2}, {2600, 3}};

inline constexpr SmallBikeProfile kJawa{
    .controller = TwoStroke("AudioEngineJawa2s", {.rpm_per_unit = 90, .speed_weight = 0.5F},
                            "AudioShuttingJawa2s", kJawaSets),
    .segments = {kLateThirdSegmentRows, kConsoleTopRpm},
    .sweep_segments = kLateBar,
    .settle_segments = {kJawaSettleRows, kSettleTopRpm},
};

inline constexpr auto kVespaSets = TwoStrokeSets("vespa-stock", Push{5, 3000}, false);
// Finer steps than the Jawa's: the settled 2000 lights three segments, and the flutter to 2200
// adds a fourth for its two ticks.
inline constexpr RangeTable<int>::Row kVespaSettleRows[] = {
    {1, 1}, {900, 2}, {1600, 3}, {2100, 4}, {2600, 5}, {2900, 6}, {3100, 7}};

// At 60 a unit, a slider at 100 asks for 6000, the very speed of the limiter, which is why these
// sets are built without the bounce.
inline constexpr SmallBikeProfile kVespa{
    .controller = TwoStroke("AudioEngineVespa2s", {60}, "AudioShuttingVespa2s", kVespaSets),
    .segments = kLateBar,
    .sweep_segments = kLateBar,
    .settle_segments = {kVespaSettleRows, kSettleTopRpm},
};

}  // namespace motorhum::small_bikes
