#include "controllers/sportbikes/audio_engine_i4.h"

#include <algorithm>
#include <utility>

#include "controllers/sportbikes/zx10_profile.h"
#include "platform/base/log.h"
#include "platform/scene/world.h"

namespace motorhum {
namespace {

using role::Blips;
using enum SoundState;

constexpr ReleaseBand kBmsBands[] = {
    {9501, 15000, kTopFall, Blips(14000), Crackle::k10000},
    {6001, 9500, kCoastDown7500, Blips(10000), Crackle::k10000},
    {5001, 6000, kCoastDown6000, Blips(7000)},
    {4001, 5000, kCoastDown5500, Blips(6000)},
    {3001, 4000, kCoastDown4000, Blips(6000), Crackle::kNone, 5000},
    {2001, 3000, kCoastDown3000, Blips(5000), Crackle::kNone, 4000},
};

constexpr ReleaseBand kAkra1Bands[] = {
    {9501, 15000, kTopFall, role::kFreeSpin, Crackle::k10000},
    {6001, 9500, kCoastDown7500, Blips(7000), Crackle::k10000},
    {5001, 6000, kCoastDown6000, Blips(6000)},
    {4001, 5000, kCoastDown5500, Blips(5000)},
    {3001, 4000, kCoastDown4000, Blips(4000)},
    {2001, 3000, kCoastDown3000, Blips(4000)},
};

// The highest lamp that a speed lights.
// clang-format off
constexpr RangeTable<int>::Row kLampRows[] = {
    {900, 1000},    {1501, 1100},   {2001, 1500},   {2201, 2000},   {2501, 2200},   {2801, 2500},
    {3001, 2800},   {3501, 3500},   {3801, 3800},   {4001, 4000},   {4201, 4200},   {4501, 4500},
    {4801, 4800},   {5001, 5000},   {5201, 5200},   {5501, 5500},   {6001, 6000},   {6501, 6500},
    {7001, 7000},   {7501, 7500},   {7701, 7700},   {8001, 8000},   {8201, 8200},   {8501, 8500},
    {8801, 8800},   {9001, 9000},   {9201, 9200},   {9501, 9500},   {9801, 9800},   {10001, 10000},
    {10201, 10200}, {10501, 10500}, {10801, 10800}, {11001, 11000}, {11201, 11200}, {11501, 11500},
    {11801, 11800}, {12001, 12000}, {12501, 12500}, {13001, 13000}, {13501, 14200}, {14001, 15000}};
// clang-format on
constexpr RangeTable<int> kLamps{kLampRows, kConsoleTopRpm};

constexpr std::string_view kSecondsRunKey = "CB400startedtime";
constexpr double kColdSeconds = 5;
constexpr WarmUp kWarmUp{.seconds = 10, .starter_time = 0.35, .counts_across_stops = true};
constexpr Push kHardPush{2, 3000};

constexpr std::string_view kAkra1Borrows[] = {"AudioStartingI4", "AudioNBLIP14000Akra1"};
constexpr CracklePlayer kCrackles[] = {{Crackle::k10000, "AudioScriptI4Crackle10000"}};
constexpr std::string_view kPopEffects[] = {"ExhaustpopCB400"};

constexpr SoundSetProfile kSets[] = {
    {.recordings = "cb400-stock",
     .limiter = zx10::kLimiterRange,
     .bands = kBmsBands,
     .starter_time = 0.65,
     .free_spin = kHardPush,
     .blip_layers = Blips(2000, 7000),
     .idle_stops = role::kTopFall},
    {.recordings = "cb400-akra1",
     .borrowed = kAkra1Borrows,
     .limiter = zx10::kLimiterRange,
     .bands = kAkra1Bands,
     .starter_time = 0.65,
     .free_spin = kHardPush,
     .rise_stops = zx10::kAkra1RiseStops},
};

constexpr BikeProfile kProfile{
    .controller = {.name = "AudioEngineI4",
                   .throttle = {150},
                   .key_on_clip = "AudioStartupI4",
                   .shut_down_clip = "AudioShuttingI4",
                   .sets = kSets,
                   .pops = {kCrackles, kPopEffects},
                   .sweep = zx10::kSweep},
    .warm_up = kWarmUp,
    .console = {.segments = {kLateBarSegmentRows, kConsoleTopRpm}},
    .idle_log = "INside Idling_____________________________",
};

}  // namespace

AudioEngineI4::AudioEngineI4(Object& object, RunState& run, ControllerLinks links,
                             int imissedstarts)
    : BikeMachine(object, run, kProfile, std::move(links)), imissedstarts_(imissedstarts) {}

void AudioEngineI4::PopCrackleEnable() {
  BikeMachine::PopCrackleEnable();
  log::Debug("{}", pops_.enabled() ? "INSIde" : "OUT?side");
}

void AudioEngineI4::KeyOn() {
  BikeMachine::KeyOn();
  world().preferences().SetFloat(kSecondsRunKey, 0);
}

void AudioEngineI4::StartEngine() {
  if (Catches()) {
    BikeMachine::StartEngine();
    return;
  }
  // A miss while the starter of a start that caught still turns stalls that start as well: its
  // idle would otherwise come with no request left for the key or the button to stop.
  StopRoutine("Startistart1");
  StopRoutine("StartIdling");
  engine_.itrate = SoundState::kOff;
  set().Play(role::kStarter);
  engine_.istartfromtouch = StartRequest::kStopped;
}

bool AudioEngineI4::Catches() {
  if (istarterpushed_++ == 0) seconds_run_ = world().preferences().GetFloat(kSecondsRunKey);
  if (seconds_run_ <= kColdSeconds) imissedstart_ = world().random().Range(1, imissedstarts_);
  if (istarterpushed_ < imissedstart_ && seconds_run_ <= kWarmUp.seconds) return false;
  istarterpushed_ = std::max(imissedstart_, 1);
  return true;
}

void AudioEngineI4::StopEngine() {
  const RevMode mode = engine_.irpm;
  BikeMachine::StopEngine();
  engine_.irpm = mode;
  world().preferences().SetFloat(kSecondsRunKey, static_cast<float>(seconds_run_));
}

void AudioEngineI4::StepThrottle() {
  if (IsThrottleAlive()) BikeMachine::StepThrottle();
}

void AudioEngineI4::DrawConsole() {
  Gauge& gauge = links_.gauge;
  gauge.readout.reset();
  if (!IsThrottleAlive()) return;
  gauge.segments = console_.segments.At(engine_.rpm1).value_or(0);
  gauge.readout = kLamps.At(engine_.rpm1);
  gauge.lamps_rpm = std::max(gauge.lamps_rpm, gauge.readout.value_or(0));
}

// Its sweep counts like the others', but shows the engine's own speed.
void AudioEngineI4::DrawSweep(int /*rpm*/) {
  links_.gauge.segments = console_.segments.At(engine_.rpm1).value_or(0);
}

}  // namespace motorhum
