/*
 * Switches the car between its three exhaust sets and shapes how the idle enters after a start and
 * leaves when the engine revs. The three mode handlers share SwitchTo and differ in what they do
 * with its result. SoftIdleMachine runs the base steps first, then adjusts the kept starter time
 * and the idle fades.
 */
#include "controllers/cars_r35/r35_line_machine.h"

#include "core/audio_controller.h"
#include "platform/base/log.h"

namespace motorhum {

void R35LineMachine::ExhaustStockModeOn() {
  if (SwitchTo(kStock, "INside ExhaustStockModeOn")) sets_.all()[kTitanium].sound_source().Hide();
}

void R35LineMachine::ExhaustAftermarket1ModeOn() {
  if (!SwitchTo(kAftermarket, "Loop 3 INside Aftermarket Exhaust1  Mode")) ShowWarning();
}

void R35LineMachine::ExhaustStockTitaniumModeOn() {
  SwitchTo(kTitanium, "INside ExhaustStockTitaniumModeOn");
}

bool R35LineMachine::SwitchTo(Exhaust exhaust, std::string_view log_line) {
  PlayClick(run_, Click::kOptionSelected);
  if (!ChooseSet(exhaust)) return false;
  log::Debug("{}", log_line);
  return true;
}

// The titanium set has no time of its own. It takes that of the last start, until the engine revs.
double SoftIdleMachine::TakeStarterTime() {
  // After an aftermarket start at 2.8, a titanium start also returns 2.8; once StartRise or
  // StartBlip has run, it returns 0.
  if (sets_.index() != kTitanium) fadeinidlingdelaytime_ = set().profile().starter_time;
  return fadeinidlingdelaytime_;
}

void SoftIdleMachine::BeginIdle() {
  R35LineMachine::BeginIdle();
  RaiseIdle();
}

void SoftIdleMachine::StartRise() {
  R35LineMachine::StartRise();
  fadeinidlingdelaytime_ = 0;
}

void SoftIdleMachine::StartBlip() {
  R35LineMachine::StartBlip();
  fadeinidlingdelaytime_ = 0;
  IdleOf(kStock).start_volume() = 0;
  IdleOf(kAftermarket).ZeroCounter();
  fades_.End(kFadeoutIdling);
  fades_.End(kFadeinIdling);
}

void SoftIdleMachine::FadeInIdle() {
  idle()->Play();
  StartSportLayer();
  RaiseIdle();
}

void SoftIdleMachine::RaiseIdle() {
  // The target is looked up at each tick, so a change of exhaust during the fade carries it on
  // with the new set's idle.
  fades_.Begin(kFadeinIdling.Logging(fade_in_log_), CurrentIdle());
}

}  // namespace motorhum
