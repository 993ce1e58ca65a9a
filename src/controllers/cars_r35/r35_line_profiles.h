// The numbers of the R35 and of the four cars that followed it. All five have the R35's titanium
// set, and the Supra and the F488 the Aventador's aftermarket set.
#pragma once

#include "controllers/cars/car_profile.h"

namespace motorhum::r35_line {

using enum SoundState;
using Bands = std::span<const ReleaseBand>;

// Shared by the R35's three sets and by the titanium set of all five cars, so a change here
// reaches every one of them.
inline constexpr LimiterRange kR35Limiter{6200, 7400};
inline constexpr double kR35StarterTime = 2.4;

// Names its own stops for a rise and for the limiter, which Aftermarket leaves at the defaults of
// SoundSetProfile. The recordings and bands arrive as views that own nothing, so pass literals or
// constants that live as long as the profile.
constexpr SoundSetProfile Stock(std::string_view recordings, LimiterRange limiter, Bands bands,
                                double starter_time) {
  return {.recordings = recordings,
          .limiter = limiter,
          .bands = bands,
          .starter_time = starter_time,
          .rise_stops = kStockRiseStops,
          .limiter_stops = kStockLimiterStops,
          .hidden_log = "Deactivating Stick Sound"};
}

constexpr SoundSetProfile Aftermarket(std::string_view recordings, LimiterRange limiter,
                                      Bands bands, double starter_time) {
  return {.recordings = recordings,
          .limiter = limiter,
          .bands = bands,
          .starter_time = starter_time,
          .hidden_log = "INside Aftermarket SS Deactivated"};
}

// Its tables end near 7000 rpm, so it keeps the R35's limiter in every car.
constexpr SoundSetProfile Titanium(Bands bands, double starter_time = 0) {
  // The starter time may stay 0 for cars on SoftIdleMachine, because TakeStarterTime passes over
  // this set's own value and returns the one it kept. The R35 gives 2.4 explicitly.
  return {.recordings = "r35-tit",
          .limiter = kR35Limiter,
          .bands = bands,
          .starter_time = starter_time,
          .rise_stops = role::kTopFall};
}

inline constexpr std::string_view kR35Pops[] = {"ExhaustPop0R35", "ExhaustPop1R35",
                                                "ExhaustPop2R35", "ExhaustPop3R35"};

// R35

inline constexpr BandEdges kR35Edges[] = {
    {6600, 10000, kTopFall, Crackle::k8000, kTurboNoFlames},
    {5801, 6599, kCoastDown6000, Crackle::k8000, kTurbo},
    {4001, 5800, kCoastDown5500, Crackle::kNone, kTurbo},
    {3001, 4000, kCoastDown4000, Crackle::kNone, kTurbo},
    {1501, 3000, kCoastDown3000},
};

// The order must match the Exhaust enum of R35LineMachine, stock, aftermarket, titanium, because
// the machine uses those values as indexes into the sets. The same holds for the set arrays of the
// other cars.
inline constexpr SoundSetProfile kR35Sets[] = {
    Stock("r35-stock", kR35Limiter, kCarBands<kR35Edges, kStockCuts>, kR35StarterTime),
    Aftermarket("r35-aft1", kR35Limiter, kCarBands<kR35Edges, kAftermarketCuts>, kR35StarterTime),
    Titanium(kCarBands<kR35Edges, kTitaniumCuts>, kR35StarterTime),
};

// Built directly and not through LikeAventador, so a change to that function leaves the R35 as it
// is.
inline constexpr CarProfile kR35{
    .controller =
        CarController("AudioEngineR35", 75, "AudioShuttingR35", kR35Sets, {kR35Crackles, kR35Pops}),
    .rules = CarRules({15, 8000}, 4499, kSlowFadeTick),
    .backfires = {.flames = Flames::kNone, .at_limiter = true},
};

// Aventador

inline constexpr CracklePlayer kAventadorCrackles[] = {
    kR35Crackles[0],
    kR35Crackles[1],
    {Crackle::k8000, "AudioScriptCrackle8000Aventador"},
    {Crackle::k8000Variation, "AudioScriptCrackle8000VariationAventador"},
};

// The common base of the four later cars. It returns a fresh profile by value, so a car can amend
// its copy without touching the others. The sets come as a span, so the array behind them must
// outlive the profile, as the constants here do.
constexpr CarProfile LikeAventador(std::string_view name, std::span<const SoundSetProfile> sets) {
  return {.controller =
              CarController(name, 250, "AudioShuttingR35", sets, {kAventadorCrackles, kR35Pops}),
          .rules = CarRules({15, 8000}, 6499, kFadeTick),
          .backfires = {.flames = Flames::kOneOfEachPair}};
}

// Differs from kR35Edges in the top two rows alone: both take the k8000Either crackle, and the top
// one names no turbo. The F488's stock and titanium sets use these edges too.
inline constexpr BandEdges kAventadorEdges[] = {
    {6600, 10000, kTopFall, Crackle::k8000Either},
    {5801, 6599, kCoastDown6000, Crackle::k8000Either, kTurbo},
    {4001, 5800, kCoastDown5500, Crackle::kNone, kTurbo},
    {3001, 4000, kCoastDown4000, Crackle::kNone, kTurbo},
    {1501, 3000, kCoastDown3000},
};

// Rows run from high to low and meet without gap or overlap: 7000 belongs to the second row and
// 7001 to the first. Keep that when moving an edge, by changing both neighbours. Nothing is listed
// below 1501.
inline constexpr BandEdges kAventadorAft1Edges[] = {
    {7001, 10000, kTopFall, Crackle::k8000Either},
    {6601, 7000, kCoastDown7500, Crackle::k8000Either},
    {5501, 6600, kCoastDown6000},
    {3901, 5500, kCoastDown5500},
    {3001, 3900, kCoastDown4000},
    {1501, 3000, kCoastDown3000},
};

// The Aventador, the Supra and the F488 share these recordings and bands, and vary the limiter and
// the starter time: 8000 to 8500 with 2.8, 8000 to 8000 with 2.8, and 7000 to 7000 with 3.1.
constexpr SoundSetProfile AventadorAft1(LimiterRange limiter, double starter_time) {
  return Aftermarket("aventador-aft1", limiter, kCarBands<kAventadorAft1Edges, kAftermarketCuts>,
                     starter_time);
}

inline constexpr SoundSetProfile kAventadorSets[] = {
    Stock("aventador-stock", {8000, 8500}, kCarBands<kAventadorEdges, kStockCuts>, 2),
    AventadorAft1({8000, 8500}, 2.8),
    Titanium(kCarBands<kAventadorEdges, kTitaniumCuts>),
};

inline constexpr CarProfile kAventador = LikeAventador("AudioEngineAventador", kAventadorSets);

// Supra

inline constexpr BandEdges kSupraEdges[] = {
    {7500, 10000, kTopFall, Crackle::k8000Either},
    {6500, 7499, kCoastDown7500, Crackle::k8000},
    {6000, 6499, kCoastDown6000, Crackle::k8000Either, kTurbo},
    {5000, 5999, kCoastDown5500, Crackle::kNone, kTurbo},
    {3000, 4999, kCoastDown4000, Crackle::kNone, kTurbo},
    {1500, 2999, kCoastDown3000},
};

// Its own 10000 layer tops the blips of the aftermarket set too.
inline constexpr std::string_view kSupraTopLayer[] = {"AudioNBLIP10000Supra"};

inline constexpr SoundSetProfile kSupraSets[] = {
    Stock("supra-stock", {8000, 8000}, kCarBands<kSupraEdges, kStockCuts>, 2),
    [] {
      // A copy of the shared set, so the layer joined below stays out of the Aventador's and the
      // F488's.
      SoundSetProfile set = AventadorAft1({8000, 8000}, 2.8);
      set.joined = kSupraTopLayer;
      return set;
    }(),
    Titanium(kCarBands<kSupraEdges, kTitaniumCuts>),
};

inline constexpr std::string_view kSupraPops[] = {"ExhaustPop0Supra", "ExhaustPop1Supra",
                                                  "ExhaustPop2Supra", "ExhaustPop3Supra"};

// Starts from the Aventador's values and overwrites a few of them at compile time. The crackles
// stay the Aventador's, since only the pop effects are replaced.
inline constexpr CarProfile kSupra = [] {
  CarProfile supra = LikeAventador("AudioEngineSupra", kSupraSets);
  supra.controller.pops.effects = kSupraPops;
  supra.rules.stab.throttlediff = 12000;
  // Adds the limiter to the backfires while the flames stay kOneOfEachPair, unlike the R35, which
  // has the limiter but kNone for flames.
  supra.backfires.at_limiter = true;
  supra.backfires.logs_state = true;
  return supra;
}();

// Hellcat

inline constexpr BandEdges kHellcatEdges[] = {
    {5000, 10000, kTopFall, Crackle::k8000Either},
    {4501, 4999, kCoastDown5500, Crackle::kNone, kTurbo},
    {3501, 4500, kCoastDown4000, Crackle::kNone, kTurbo},
    {1501, 3500, kCoastDown3000},
};

// The top row starts at 5900, the lower end of this set's limiter range, so a speed between 5900
// and 6000 falls in the kTopFall row.
inline constexpr BandEdges kHellcatAft1Edges[] = {
    {5900, 10000, kTopFall, Crackle::k8000Either},
    {5201, 5899, kCoastDown6000},
    {4501, 5200, kCoastDown5500},
    {3501, 4500, kCoastDown4000},
    {1501, 3500, kCoastDown3000},
};

inline constexpr std::string_view kHellcatAft1Borrowed[] = {"AudioNBLIP7000AventadorAft1"};

inline constexpr SoundSetProfile kHellcatSets[] = {
    Stock("hellcat-stock", {5200, 5200}, kCarBands<kHellcatEdges, kStockCuts>, 2),
    [] {
      SoundSetProfile set = Aftermarket("hellcat-aft1", {5900, 6000},
                                        kCarBands<kHellcatAft1Edges, kAftermarketCuts>, 2.8);
      // Names a recording from the Aventador's aftermarket set, which the "hellcat-aft1"
      // recordings are joined with here; renaming it there means renaming it here.
      set.borrowed = kHellcatAft1Borrowed;
      // Aftermarket leaves this field at its default, so the stock stops have to be assigned after
      // the call.
      set.limiter_stops = kStockLimiterStops;
      return set;
    }(),
    Titanium(kCarBands<kHellcatEdges, kTitaniumCuts>),
};

inline constexpr CarProfile kHellcat = LikeAventador("AudioEngineHellcat", kHellcatSets);

// F488

inline constexpr SoundSetProfile kF488Sets[] = {
    [] {
      SoundSetProfile set =
          Stock("f488-stock", {7000, 7000}, kCarBands<kAventadorEdges, kStockCuts>, 3.1);
      // Takes the idle out of the stops of a blip and keeps the rest of the default list. This
      // touches the stock set alone; the F488's other two sets keep the default.
      set.blip_stops = set.blip_stops.Without(role::kIdle);
      return set;
    }(),
    AventadorAft1({7000, 7000}, 3.1),
    Titanium(kCarBands<kAventadorEdges, kTitaniumCuts>),
};

inline constexpr CarProfile kF488 = [] {
  CarProfile f488 = LikeAventador("AudioEngineF488", kF488Sets);
  // Empties the sport layer that LikeAventador leaves at the default of CarProfile. The other cars
  // of this line keep that default.
  f488.sport_layer = {};
  return f488;
}();

}  // namespace motorhum::r35_line
