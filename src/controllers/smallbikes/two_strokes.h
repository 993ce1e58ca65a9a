// The controllers of the Jawa and the Vespa, which can puff smoke but never crackle.
#pragma once

#include "controllers/smallbikes/small_bike.h"

namespace motorhum {

class TwoStroke : public SmallBike {
 public:
  // One puff of smoke, at idle. It is there for a scene to start; the controller never does.
  Routine ExhaustSmokeEvents();

 protected:
  using SmallBike::SmallBike;

 private:
  void StartEngine() override;
  void StopEngine() override;
  Routine Explode();
  Routine StopExplode();
  void EndPuff();

  bool puffing_ = false;
};

class AudioEngineJawa2s : public TwoStroke {
 public:
  AudioEngineJawa2s(Object& object, RunState& run, ControllerLinks links);
};

class AudioEngineVespa2s : public TwoStroke {
 public:
  AudioEngineVespa2s(Object& object, RunState& run, ControllerLinks links);

 private:
  void StartRise() override;
};

}  // namespace motorhum
