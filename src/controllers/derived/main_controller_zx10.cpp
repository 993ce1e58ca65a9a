/*
 * Steps the key, the start button and the throttle once a frame, and passes starts, stops and
 * scenery on to the sound half as direct calls. The throttle and the exhaust go the other way
 * about: the sound half reads them through EngineProbe. The engine speed comes back by copy, for
 * the console and the rate-us counter.
 */
#include "controllers/derived/main_controller_zx10.h"

#include "controllers/sportbikes/zx10_profile.h"
#include "platform/scene/world.h"

namespace motorhum {
namespace {

constexpr BarConsole kConsole{.banded = true};

}  // namespace

// Members are built in the order of their declaration, so the engine and the gauge exist before
// the parts that take them. The sound half comes last, as it is handed this object.
MainControllerZX10::MainControllerZX10(Object& object, RunState& run, const ControllerLinks& links)
    : Behaviour(object, Phase::kControllers),
      engine_(run.Engine("MainControllerZX10")),
      gauge_(links.gauge),
      exhausts_(links.exhausts),
      ignition_(object.Add<Ignition>(engine_, links.ignition, gauge_)),
      throttle_(links.mSlider, zx10::kProfile.controller.throttle, engine_),
      scenery_(links.locations, engine_),
      sweep_(object.Add<DialSweep>(zx10::kSweep, engine_,
                                   [this](int rpm) { kConsole.DrawSweep(rpm, gauge_); })),
      rate_us_counter_(world()),
      SEZX10_(object.AddChild("sound").Add<SoundEngineZX10>(run, links, *this)) {
  ignition_.readout_off_log = "Inside RPM0 Off";
  ShowChosenExhaust(exhausts_, MainControllerZX10::sound_set());
}

void MainControllerZX10::ChooseExhaust(BikeExhaust choice) {
  if (engine_.istartfromtouch == StartRequest::kRunning) return;
  // Both Akra pipes store 1 and so share a sound set; the choice itself goes only to the display.
  engine_.ExhaustMode = choice == BikeExhaust::kStock ? 0 : 1;
  ShowChosenExhaust(exhausts_, static_cast<int>(choice));
}

void MainControllerZX10::RoadAppear() {
  scenery_.GoTo(Location::kRoad);
  SEZX10_.RoadAppear();
}

void MainControllerZX10::GarageAppear() {
  scenery_.GoTo(Location::kGarage);
  SEZX10_.GarageAppear();
}

void MainControllerZX10::TunnelAppear() {
  scenery_.GoTo(Location::kTunnel);
  SEZX10_.TunnelAppear();
}

void MainControllerZX10::Update() {
  rate_us_counter_.Step(engine_.rpm1);
  if (ignition_.CompleteKeyOn()) KeyOn();
  // This half runs from the start on, so the space press that started it would stop it again.
  if (ignition_.StartWanted()) {
    StartEngine();
  } else if (ignition_.StopWanted()) {
    StopEngine();
  }
  if (engine_.istart == RunPhase::kRunning) seconds_run_ += world().time().delta;
  // In every gear, for this half knows of none.
  throttle_.SpringBack(world().input(), engine_.istart == RunPhase::kRunning);
  // The sound half has yet to run in this frame, so this is its speed from the frame before.
  engine_.rpm1 = SEZX10_.engine().rpm1;
  RPMConsoleUpdate();
}

void MainControllerZX10::KeyOn() {
  SEZX10_.StartupSound();
  sweep_.Begin();
}

void MainControllerZX10::StartEngine() {
  engine_.istart = RunPhase::kRunning;
  engine_.istartfromtouch = StartRequest::kRunning;
  SEZX10_.StartingfromMainController();
  // The seconds add up over every start since this object was made, and a stop doesn't reset them.
  // The first start finds 0 and takes the cold time.
  const bool warm = seconds_run_ >= zx10::kWarmUp.seconds;
  StartRoutine("StartIdling",
               StartIdling(warm ? zx10::kWarmUp.starter_time : zx10::kColdStarterTime));
}

void MainControllerZX10::StopEngine() {
  // The routine goes first: if it outlived a stop during the starter, it would set a stopped
  // engine idling.
  StopRoutine("StartIdling");
  SEZX10_.ShuttingfromMainController();
  engine_.istart = RunPhase::kStopped;
  engine_.istartfromtouch = StartRequest::kStopped;
}

void MainControllerZX10::RPMConsoleUpdate() {
  kConsole.Draw(engine_.rpm1, gauge_);
  // At zero with the key still on, the readout stays as drawn; it goes blank only once the key is
  // off.
  if (engine_.rpm1 == 0 && engine_.ikeyinfromtouch == KeyState::kOff) gauge_.readout.reset();
}

Routine MainControllerZX10::StartIdling(double starter_time) {
  co_await Seconds{starter_time};
  SEZX10_.StartIdlingfromMainController();
  // Copied at once, so the speed here is that of the idle before the ignition hears of it.
  engine_.rpm1 = SEZX10_.engine().rpm1;
  ignition_.EngineIdles();
}

}  // namespace motorhum
