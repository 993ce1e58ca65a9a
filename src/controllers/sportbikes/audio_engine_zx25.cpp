#include "controllers/sportbikes/audio_engine_zx25.h"

#include <utility>

#include "controllers/sportbikes/zx10_profile.h"

namespace motorhum {
namespace {

using role::Blips;
using enum SoundState;

constexpr ReleaseBand kStockBands[] = {
    {14001, 16000, kTopFall, Blips(14000), Crackle::k10000},
    {10001, 14000, kCoastDown14000, Blips(14000), Crackle::k8000},
    {8001, 10000, kCoastDown10000, Blips(14000), Crackle::k8000},
    {6001, 8000, kCoastDown7500, Blips(7000)},
    {5001, 6000, kCoastDown6000, Blips(6000)},
    {4101, 5000, kCoastDown5500, Blips(6000)},
    {3001, 4100, kCoastDown4000, Blips(5000)},
    {2001, 3000, kCoastDown3000, Blips(5000), Crackle::kNone, 4000},
};

// These recordings end at 15000 rpm, so their limiter is the ZX10's, and the top band takes in the
// lower of its two speeds.
constexpr ReleaseBand kAkra1Bands[] = {
    {14000, 16000, kTopFall, role::kFreeSpin, Crackle::k10000},
    {10001, 13999, kCoastDown14000, Blips(14000), Crackle::k8000},
    {8001, 10000, kCoastDown10000, Blips(14000), Crackle::k8000},
    {6001, 8000, kCoastDown7500, Blips(7000)},
    {5001, 6000, kCoastDown6000, Blips(6000)},
    {4101, 5000, kCoastDown5500, Blips(5000)},
    {3001, 4100, kCoastDown4000, Blips(4000)},
    {2001, 3000, kCoastDown3000, Blips(4000)},
};

constexpr double kStarterTime = 0.38;
constexpr std::string_view kStarter[] = {"AudioStartingZX25"};
constexpr std::string_view kPopEffects[] = {"ExhaustPopZX25R"};

constexpr SoundSetProfile kSets[] = {
    {.recordings = "zx25-stock",
     .borrowed = zx10::kFreeSpinPlayer,
     .limiter = {16000, 16000},
     .bands = kStockBands,
     .starter_time = kStarterTime,
     .free_spin = Push{20000, 20000000},
     .limiter_stops = zx10::kStockLimiterStops},
    zx10::Akra1Set(kStarter, kStarterTime, kAkra1Bands),
};

constexpr BikeProfile kProfile{
    .controller = {.name = "AudioEngineZX25",
                   .throttle = {160},
                   .key_on_clip = "AudioStartup",
                   .shut_down_clip = "AudioShutting",
                   .sets = kSets,
                   .pops = {zx10::kCrackles, kPopEffects},
                   .sweep = {.turn_rpm = 14500, .remembers = true}},
    .gears = &zx10::kGears,
    .idle_log = "Inside Idling 2",
};

}  // namespace

AudioEngineZX25::AudioEngineZX25(Object& object, RunState& run, ControllerLinks links)
    : BikeMachine(object, run, kProfile, std::move(links)) {}

void AudioEngineZX25::StartBlip() {
  BikeMachine::StartBlip();
  fades_.End(kFadeoutIdling);
  fades_.End(kFadeinIdling);
}

}  // namespace motorhum
