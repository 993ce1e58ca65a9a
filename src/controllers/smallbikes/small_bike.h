// A small engine in a bike: three exhausts, and a bar console that settles after the start.
#pragma once

#include "controllers/common/bar_console.h"
#include "controllers/common/idle_settle.h"
#include "controllers/smallbikes/small_machine.h"

namespace motorhum {

struct SmallBikeProfile {
  ControllerProfile controller;
  RangeTable<Crackle> crackles = {};
  RangeTable<int> segments;
  RangeTable<int> sweep_segments;
  RangeTable<int> settle_segments;
};

class SmallBike : public SmallMachine {
 public:
  // The exhaust is changed only while the engine is off.
  virtual void ExhaustStock() { ChooseExhaust(kStock); }
  virtual void ExhaustYoshi1() { ChooseExhaust(kYoshi1); }
  void ExhaustBMSRevo() { ChooseExhaust(kBmsRevo); }

 protected:
  enum Exhaust { kStock, kYoshi1, kBmsRevo };

  SmallBike(Object& object, RunState& run, const SmallBikeProfile& profile, ControllerLinks links);

  void StartEngine() override;
  void StopEngine() override;
  void StartRise() override;

  // False while the engine runs.
  bool ChooseExhaust(Exhaust choice);

 private:
  void DrawConsole() override;
  void DrawSweep(int rpm) override;
  void DrawSettle(int rpm);

  const SmallBikeProfile& profile_;
  IdleSettle& settle_;
};

}  // namespace motorhum
