/*
 * Turns presses of the key and the start button into states that a controller polls. The key goes
 * from off to turned to on: TurnKey makes the first step and CompleteKeyOn the second, so the key
 * shows as on only once the turn has been taken up. A start or stop request is written to
 * istartfromtouch and read back through StartWanted and StopWanted; nothing here sets it to
 * kRunning or kStopped.
 */
#include "controllers/common/ignition.h"

#include "core/lights.h"
#include "platform/base/log.h"
#include "platform/scene/world.h"

namespace motorhum {

Ignition::Ignition(Object& object, EngineState& engine, const IgnitionLinks& links, Gauge& gauge)
    : Behaviour(object), engine_(engine), links_(links), gauge_(gauge) {
  // However the last visit ended, its sound ended with it: an engine left running has to stop.
  if (engine_.istartfromtouch != StartRequest::kStopped) {
    engine_.istartfromtouch = StartRequest::kStop;
  }
  // A key left at kTurned gets its lights here, but shows as off until CompleteKeyOn.
  SwitchPower(engine_.ikeyinfromtouch != KeyState::kOff);
  ShowKey(engine_.ikeyinfromtouch == KeyState::kOn);
  SetShown(links_.RedButtonOn, false);
  ShowStartPressed(false);
}

// A key still at kTurned matches neither branch, so a second turn before CompleteKeyOn does
// nothing.
void Ignition::TurnKey() {
  if (engine_.ikeyinfromtouch == KeyState::kOff) {
    log::Debug("****************************Keyin Loop1");
    engine_.ikeyinfromtouch = KeyState::kTurned;
    SwitchPower(true);
  } else if (engine_.ikeyinfromtouch == KeyState::kOn) {
    TurnKeyOff();
  }
}

void Ignition::TurnKeyOff() {
  engine_.ikeyinfromtouch = KeyState::kOff;
  if (engine_.istartfromtouch != StartRequest::kStopped) {
    log::Debug("****************************Keyin Loop2");
    // A start not yet taken up is overwritten too, so it cannot outlast the key.
    engine_.istartfromtouch = StartRequest::kStop;
    StartRoutine("DelayRemoveConsoleRPM0", DelayRemoveConsoleRPM0());
  } else {
    log::Debug("****************************Keyin Loop3");
  }
  SetShown(links_.RedButtonOn, false);
  ShowKey(false);
  SwitchPower(false);
}

void Ignition::PressStart() {
  ShowStartPressed(true);
  if (engine_.ikeyinfromtouch != KeyState::kOn) return;
  // While a start or stop is pending neither branch applies, and a further press leaves the
  // request as it is.
  if (engine_.istartfromtouch == StartRequest::kStopped) {
    engine_.istartfromtouch = StartRequest::kStart;
  } else if (engine_.istartfromtouch == StartRequest::kRunning) {
    engine_.istartfromtouch = StartRequest::kStop;
  }
}

bool Ignition::CompleteKeyOn() {
  if (engine_.ikeyinfromtouch != KeyState::kTurned) return false;
  engine_.ikeyinfromtouch = KeyState::kOn;
  ShowKey(true);
  SetShown(links_.RedButtonOn, true);
  return true;
}

// The space key never starts an engine whose key is off: it would run with the lamps and the
// console dark.
bool Ignition::StartWanted() const {
  return engine_.istartfromtouch == StartRequest::kStart ||
         (engine_.ikeyinfromtouch == KeyState::kOn && SpacePressedIn(RunPhase::kStopped));
}

bool Ignition::StopWanted() const {
  // The key is not asked about, since turning it off is itself one way to request a stop.
  return engine_.istartfromtouch == StartRequest::kStop || SpacePressedIn(RunPhase::kRunning);
}

void Ignition::EngineIdles() { SetShown(links_.RedButtonOn, false); }

void Ignition::SwitchPower(bool on) {
  if (links_.Hlight) on ? links_.Hlight->HeadlightOn() : links_.Hlight->HeadlightOff();
  if (links_.Rlight) on ? links_.Rlight->RearlightOn() : links_.Rlight->RearlightOff();
  gauge_.off_face = !on;
  gauge_.readout = on ? std::optional(0) : std::nullopt;
}

void Ignition::ShowKey(bool on) {
  SetShown(links_.IgnitionKeyOn, on);
  SetShown(links_.IgnitionKeyOff, !on);
  SetShown(links_.NeutralButtonOn, on);
}

void Ignition::ShowStartPressed(bool pressed) {
  SetShown(links_.StartStopButton, !pressed);
  SetShown(links_.StartStopButtonPressed, pressed);
}

bool Ignition::SpacePressedIn(RunPhase phase) const {
  return engine_.istart == phase && world().input().KeyWentDown(Key::kSpace);
}

// The shut-down that follows a key-off puts a 0 on the console.
Routine Ignition::DelayRemoveConsoleRPM0() {
  co_await Seconds{0.2};
  if (!readout_off_log.empty()) log::Debug("{}", readout_off_log);
  // A key turned again within the 0.2 seconds has put its own 0 on the readout, which has to stay.
  if (engine_.ikeyinfromtouch == KeyState::kOff) gauge_.readout.reset();
}

}  // namespace motorhum
