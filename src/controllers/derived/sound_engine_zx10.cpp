#include "controllers/derived/sound_engine_zx10.h"

#include "controllers/sportbikes/zx10_profile.h"

namespace motorhum {
namespace {

constexpr std::string_view kStarter[] = {"AudioStartingZX10"};

constexpr SoundSetProfile kSets[] = {
    zx10::StockSet("zx10split-stock", zx10::kStockBands),
    zx10::Akra1Set(kStarter, zx10::kColdStarterTime, zx10::kAkra1Bands, "zx10split-akra1"),
};

constexpr BikeProfile kProfile = [] {
  BikeProfile half = zx10::kProfile;
  half.controller.name = "SoundEngineZX10";
  half.controller.key_on_clip = "AudioStartupZX10";
  half.controller.sets = kSets;
  half.controller.throttle_delay = 0.4;  // counted from the idle's start
  half.controller.asks_frame_rate = false;
  half.controller.quiet = true;
  return half;
}();

// The gauge is one that nothing shows: the console is the input half's.
ControllerLinks SoundLinks(Object& object, const ControllerLinks& links) {
  return {.mSlider = links.mSlider,
          .gauge = object.Add<SceneGauge>().gauge,
          .pops = links.pops,
          .PopsCrackles1Tick = links.PopsCrackles1Tick,
          .SpeedText = links.SpeedText,
          .GearText = links.GearText};
}

}  // namespace

SoundEngineZX10::SoundEngineZX10(Object& object, RunState& run, const ControllerLinks& links,
                                 const EngineProbe& input_half)
    : BikeMachine(object, run, kProfile, SoundLinks(object, links)), input_half_(input_half) {}

void SoundEngineZX10::StartingfromMainController() {
  FollowExhaust();  // it may have been chosen in this very frame
  engine_.istartfromtouch = StartRequest::kRunning;
  set().Play(role::kStarter);
}

void SoundEngineZX10::StartIdlingfromMainController() {
  WakeThrottleSoon();
  engine_.itrate = SoundState::kIdle;
  engine_.idlingvol = 1;
  BeginIdle();
}

// The input half has just had its frame, so its copy of the engine speed is this half's own.
void SoundEngineZX10::Update() {
  engine_.ikeyinfromtouch = input_half_.engine().ikeyinfromtouch;  // for whoever probes the scene
  DrawPopDelay();
  FollowExhaust();
  throttle_.Set(input_half_.throttle_position());
  StepThrottle();
}

void SoundEngineZX10::FollowExhaust() {
  if (sets_.index() != input_half_.sound_set()) sets_.Select(input_half_.sound_set());
}

}  // namespace motorhum
