// The Huracan's controller. It has one sound set, and an idle loop for each of its two drive modes.
#pragma once

#include "controllers/cars/car_machine.h"
#include "core/singleton.h"

namespace motorhum {

class AudioEngineS1000RRAkra : public CarMachine, public Singleton<AudioEngineS1000RRAkra> {
 public:
  AudioEngineS1000RRAkra(Object& object, RunState& run, ControllerLinks links);

  void StartStopFromTouch() override;
  void ExhaustNormalModeOn() { ChooseMode(/*sport=*/false); }
  void ExhaustSportModeOn() { ChooseMode(/*sport=*/true); }

 private:
  IdlePlayer* idle() const override { return sport_mode() ? &sport_idle_ : set().idle(); }
  void SetSportMode(bool on) override;
  void StartRise() override;
  void StartBlip() override;
  void EnterBand(const ReleaseBand& band) override;
  void ReturnToIdle() override;
  void ChooseMode(bool sport);

  IdlePlayer& sport_idle_;
};

}  // namespace motorhum
