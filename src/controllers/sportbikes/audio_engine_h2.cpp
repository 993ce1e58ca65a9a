#include "controllers/sportbikes/audio_engine_h2.h"

#include <utility>

#include "controllers/sportbikes/zx10_profile.h"
#include "platform/base/log.h"
#include "players/coastdown/coast_down_player.h"

namespace motorhum {
namespace {

using role::Blips;
using enum SoundState;

constexpr ReleaseBand kStockBands[] = {
    {10101, 15000, kTopFall, Blips(14000), Crackle::k10000},
    {7001, 10100, kCoastDown7500, Blips(10000)},
    {5501, 7000, kCoastDown6000, Blips(7000)},
    {4101, 5500, kCoastDown5500, Blips(6000)},
    {3101, 4100, kCoastDown4000, Blips(6000), Crackle::kNone, 5000},
    {2001, 3100, kCoastDown3000, Blips(5000), Crackle::kNone, 4000},
};

constexpr ReleaseBand kAkra1Bands[] = {
    {10101, 15000, kTopFall, role::kFreeSpin, Crackle::k10000},
    {7001, 10100, kCoastDown7500, Blips(7000)},
    {5501, 7000, kCoastDown6000, Blips(6000)},
    {4101, 5500, kCoastDown5500, Blips(5000)},
    {3101, 4100, kCoastDown4000, Blips(4000)},
    {2001, 3100, kCoastDown3000, Blips(4000)},
};

constexpr RangeTable<int>::Row kChirpRows[] = {{1501, 0}, {4501, 1}, {6001, 2}};
constexpr RangeTable<int> kChirpAt{kChirpRows, 15000};

constexpr double kStarterTime = 0.65;
constexpr std::string_view kStarter[] = {"AudioStartingH2"};

constexpr SoundSetProfile kSets[] = {
    {.recordings = "h2-stock",
     .borrowed = zx10::kFreeSpinPlayer,
     .limiter = zx10::kLimiterRange,
     .bands = kStockBands,
     .starter_time = kStarterTime,
     .free_spin = Push{200, 200000}},
    zx10::Akra1Set(kStarter, kStarterTime, kAkra1Bands),
};

constexpr BikeProfile kProfile{
    .controller = {.name = "AudioEngineH2",
                   .throttle = {150},
                   .key_on_clip = "AudioStartupH2",
                   .shut_down_clip = "AudioShuttingH2",
                   .sets = kSets,
                   .pops = {zx10::kCrackles, zx10::kPopEffects},
                   .sweep = {.turn_rpm = 14500, .remembers = true}},
    .gears = &zx10::kGears,
};

}  // namespace

AudioEngineH2::AudioEngineH2(Object& object, RunState& run, ControllerLinks links)
    : BikeMachine(object, run, kProfile, std::move(links)),
      chirps_{&AddSharedPlayer<SuperchargerCoastDownPlayer>("AudioSuperChargerBlipC4000H2"),
              &AddSharedPlayer<SuperchargerCoastDownPlayer>("AudioSuperChargerBlipC6000H2"),
              &AddSharedPlayer<SuperchargerCoastDownPlayer>("AudioSuperChargerBlipC15000H2")} {}

void AudioEngineH2::SuperChargerEnable() {
  supercharger_on_ = !supercharger_on_;
  log::Debug("{}", supercharger_on_ ? "Supercharger ON******************"
                                    : "Supercharger OFF*******************");
}

void AudioEngineH2::ReleaseBlip() {
  BikeMachine::ReleaseBlip();
  const std::optional<int> chirp = kChirpAt.At(engine_.rpm1);
  if (supercharger_on_ && chirp) chirps_[*chirp]->Play();
}

void AudioEngineH2::StopEngine() {
  BikeMachine::StopEngine();
  for (SamplePlayer* chirp : chirps_) chirp->Stop();
}

}  // namespace motorhum
