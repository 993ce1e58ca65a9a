#include "controllers/derived/audio_engine_drag.h"

#include <array>
#include <utility>

#include "controllers/sportbikes/zx10_profile.h"

namespace motorhum {
namespace {

// From the top down, the speed at which each release band begins.
constexpr std::array kBandFloors = {10001, 7801, 7001, 6001, 5001, 4101, 3001, 2001};

// A band does what the ZX10's does, between other speeds.
constexpr auto MovedBands(std::span<const ReleaseBand, kBandFloors.size()> bands) {
  std::array<ReleaseBand, kBandFloors.size()> moved{};
  for (std::size_t i = 0; i < moved.size(); ++i) {
    moved[i] = bands[i];
    moved[i].from_rpm = kBandFloors[i];
    if (i > 0) moved[i].to_rpm = kBandFloors[i - 1] - 1;
  }
  return moved;
}

constexpr auto kStockBands = MovedBands(zx10::kStockBands);
constexpr auto kAkra1Bands = MovedBands(zx10::kAkra1Bands);
constexpr std::string_view kStarter[] = {"AudioStartingDrag1"};

constexpr SoundSetProfile kSets[] = {
    zx10::StockSet("drag-stock", kStockBands),
    zx10::Akra1Set(kStarter, zx10::kColdStarterTime, kAkra1Bands),
};

constexpr GearProfile kGears{
    .rises = {"AudioNSLIGear1Drag1", "AudioNSLIGear2Drag1", "AudioNSLIGear3Drag1",
              "AudioNSLIGear4Drag1", "AudioNSLIGear5Drag1"},
    .full_throttles = {"AudioNFSI1Gear1Drag1", "AudioNFSI1Gear2Drag1", "AudioNFSI1Gear3Drag1",
                       "AudioNFSI1Gear4Drag1", "AudioNFSI1Gear5Drag1"},
    .coast = "AudioNFSRGear1Drag1",
    .limiter = "AudioNRevLimiterGearDrag1",
    .launch_rise = "AudioLaunchC8000Drag1",
    .launch_hold = "AudioLaunchCConst8000Drag1",
    .launch_reduce = "AudioLaunchCReduceDrag1",
    .speed_label = "SPEED: ",
    .gear_label = "G: ",
};

constexpr BikeProfile kProfile = [] {
  BikeProfile drag = zx10::kProfile;
  drag.controller.name = "AudioEngineDrag";
  drag.controller.key_on_clip = "AudioStartupDrag1";
  drag.controller.shut_down_clip = "AudioShuttingDrag1";
  drag.controller.sets = kSets;
  drag.controller.counts_revs = false;
  drag.controller.quiet = true;
  drag.gears = &kGears;
  drag.console.banded = true;
  return drag;
}();

}  // namespace

AudioEngineDrag::AudioEngineDrag(Object& object, RunState& run, ControllerLinks links)
    : BikeMachine(object, run, kProfile, std::move(links)) {}

// Every visit begins with the key off. An engine left running stops before the first physics
// step, which would otherwise ride the new bike off at the old one's gear and speed.
void AudioEngineDrag::Start() {
  if (engine_.ikeyinfromtouch == KeyState::kOn) KeyInFromTouch();
  if (ignition_.StopWanted()) StopEngine();
}

void AudioEngineDrag::Update() {
  BikeMachine::Update();
  // A coast leaves its last road speed behind, at which first gear would ride off while idling.
  if (engine_.itrate == SoundState::kIdle) engine_.bikespeed = 0;
}

}  // namespace motorhum
