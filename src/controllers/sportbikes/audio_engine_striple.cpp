#include "controllers/sportbikes/audio_engine_striple.h"

#include <utility>

#include "controllers/sportbikes/zx10_profile.h"

namespace motorhum {
namespace {

using role::Blips;
using enum SoundState;

constexpr ReleaseBand kStockBands[] = {
    {10001, 15000, kTopFall, Blips(14000), Crackle::k10000},
    {8001, 10000, kCoastDown10000, Blips(14000), Crackle::k8000},
    {6201, 8000, kCoastDown7500, Blips(10000)},
    {5201, 6200, kCoastDown6000, Blips(7000)},
    {4101, 5200, kCoastDown5500, Blips(6000)},
    {3501, 4100, kCoastDown4000, Blips(6000), Crackle::kNone, 5000},
    {2001, 3500, kCoastDown3000, Blips(5000), Crackle::kNone, 4000},
};

constexpr ReleaseBand kAkra1Bands[] = {
    {10001, 15000, kTopFall, role::kFreeSpin, Crackle::k10000},
    {8001, 10000, kCoastDown10000, Blips(14000), Crackle::k8000},
    {6201, 8000, kCoastDown7500, Blips(7000)},
    {5201, 6200, kCoastDown6000, Blips(6000)},
    {4101, 5200, kCoastDown5500, Blips(4000)},
    {3501, 4100, kCoastDown4000, Blips(6000)},
    {2001, 3500, kCoastDown3000, Blips(4000)},
};

constexpr BarConsole kSweepConsole{.segments = {kLateBarSegmentRows, kConsoleTopRpm}};

constexpr LimiterRange kLimiterRange{10000, 12000};
constexpr std::string_view kPopEffects[] = {"ExhaustPopSTriple", "ExhaustPop2STriple"};

// The stock 2000 layer is heard in every blip, whichever the exhaust.
constexpr std::string_view kStockLowLayer[] = {"AudioNBLIP2000STriple"};

constexpr SoundSetProfile kSets[] = {
    {.recordings = "striple-stock",
     .limiter = kLimiterRange,
     .bands = kStockBands,
     .starter_time = 1.2,
     .blip_layers = Blips(2000, 5000) | role::Blip(10000)},
    {.recordings = "striple-akra1",
     .joined = kStockLowLayer,
     .limiter = kLimiterRange,
     .bands = kAkra1Bands,
     .starter_time = 1.1,
     .blip_layers = Blips(2000, 10000),
     .rise_stops = zx10::kAkra1RiseStops},
};

constexpr BikeProfile kProfile{
    .controller = {.name = "AudioEngineSTriple",
                   .throttle = {150},
                   .key_on_clip = "AudioStartup",
                   .shut_down_clip = "AudioShuttingSTriple",
                   .sets = kSets,
                   .pops = {zx10::kCrackles, kPopEffects},
                   .sweep = {.turn_rpm = 14500, .remembers = true}},
    .gears = &zx10::kGears,
    .console = {.segments = {kLateThirdSegmentRows, kConsoleTopRpm}},
    .idle_log = "Inside StartIdling",
};

}  // namespace

AudioEngineSTriple::AudioEngineSTriple(Object& object, RunState& run, ControllerLinks links)
    : BikeMachine(object, run, kProfile, std::move(links)) {}

void AudioEngineSTriple::ExhaustAkra1Carbon() {
  if (!ChooseExhaust(BikeExhaust::kAkra1Carbon)) ShowWarning();
}

// The Akra1 2000 layer stops at every release, whichever the set; the stock one plays out.
void AudioEngineSTriple::ReleaseBlip() {
  sets_.all().back().Player(role::Blip(2000))->Stop();
  BikeMachine::ReleaseBlip();
}

void AudioEngineSTriple::DrawSweep(int rpm) { kSweepConsole.DrawSweep(rpm, links_.gauge); }

}  // namespace motorhum
