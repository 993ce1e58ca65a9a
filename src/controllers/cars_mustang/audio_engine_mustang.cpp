/*
 * Maps the Mustang's buttons onto three sound sets and two bodies. Both exhaust choices go through
 * SwitchTo, which clicks before ChooseSet accepts or refuses, so a press refused while the engine
 * revs still clicks and then warns. The body and the third set change only while the engine is
 * stopped.
 */
#include "controllers/cars_mustang/audio_engine_mustang.h"

#include <utility>

#include "controllers/cars_mustang/mustang_line_profiles.h"
#include "core/audio_controller.h"

namespace motorhum {

AudioEngineMustang::AudioEngineMustang(Object& object, RunState& run, ControllerLinks links,
                                       MustangBodies bodies)
    : CarMachine(object, run, mustang_line::kMustang, std::move(links)),
      bodies_(std::move(bodies)) {
  ShowBody(/*gt350=*/false);
}

void AudioEngineMustang::ExhaustRoushModeOn() { SwitchTo(kRoush); }

void AudioEngineMustang::ExhaustBorla1ModeOn() {
  // The index is compared before SwitchTo can change it, so picking Borla1 again at idle leaves
  // the sport layer's volume alone.
  if (engine_.itrate == SoundState::kIdle && sets_.index() != kBorla1) engine_.idlingvolsport = 0;
  SwitchTo(kBorla1);
}

void AudioEngineMustang::GT500Activate() {
  if (IsStarted()) return;
  ShowBody(/*gt350=*/false);
  ExhaustRoushModeOn();
}

void AudioEngineMustang::GT350Activate() {
  if (!IsStarted()) ShowBody(/*gt350=*/true);
}

void AudioEngineMustang::ExhaustGT350ModeOn() {
  if (!IsStarted()) ChooseSet(kGT350);
}

void AudioEngineMustang::ExhaustGT350SoundModeOff() {
  if (!IsStarted()) sets_.all()[kGT350].sound_source().Hide();
}

void AudioEngineMustang::StartEngine() {
  CarMachine::StartEngine();
  if (sport_mode()) engine_.idlingvolsport = 1;
}

void AudioEngineMustang::SwitchTo(Exhaust exhaust) {
  PlayClick(run_, Click::kOptionSelected);
  if (!ChooseSet(exhaust)) ShowWarning();
}

void AudioEngineMustang::ShowBody(bool gt350) const {
  for (Object* part : bodies_.GT500) SetShown(part, !gt350);
  for (Object* part : bodies_.GT350) SetShown(part, gt350);
}

}  // namespace motorhum
