// The input half of the split ZX10: key, start button, throttle, options and console. It makes no
// sound itself, but calls the sound half, which it owns and which has its frame after this one.
#pragma once

#include <vector>

#include "controllers/derived/sound_engine_zx10.h"

namespace motorhum {

class MainControllerZX10 : public Behaviour, public EngineProbe {
 public:
  MainControllerZX10(Object& object, RunState& run, const ControllerLinks& links);

  void KeyInFromTouch() { ignition_.TurnKey(); }
  void StartStopFromTouch() { ignition_.PressStart(); }
  void Start1StopButtonAppear() { ignition_.ReleaseStart(); }
  void Slidervalue(float sliderposition) { throttle_.Set(sliderposition); }

  // Refused, without a word, while the engine runs.
  void ExhaustStock() { ChooseExhaust(BikeExhaust::kStock); }
  void ExhaustAkra1() { ChooseExhaust(BikeExhaust::kAkra1Black); }
  void ExhaustAkra1Carbon() { ChooseExhaust(BikeExhaust::kAkra1Carbon); }

  void RoadAppear();
  void GarageAppear();
  void TunnelAppear();
  void PopCrackleEnable() { SEZX10_.PopCrackleEnable(); }

  void Update() override;

  // The gear buttons and the clutch go straight to it.
  SoundEngineZX10& SEZX10() const { return SEZX10_; }

  // All that the sound half reads of this one. The sound set lasts from visit to visit.
  const EngineState& engine() const override { return engine_; }
  int sound_set() const override { return engine_.ExhaustMode == 1 ? 1 : 0; }
  float throttle_position() const override { return throttle_.position(); }

 private:
  void ChooseExhaust(BikeExhaust choice);
  void KeyOn();
  void StartEngine();
  void StopEngine();
  void RPMConsoleUpdate();
  Routine StartIdling(double starter_time);

  EngineState& engine_;
  Gauge& gauge_;
  std::vector<ExhaustLinks> exhausts_;
  Ignition& ignition_;
  Throttle throttle_;
  Locations scenery_;
  DialSweep& sweep_;
  RateUsCounter rate_us_counter_;
  SoundEngineZX10& SEZX10_;
  double seconds_run_ = 0;
};

}  // namespace motorhum
