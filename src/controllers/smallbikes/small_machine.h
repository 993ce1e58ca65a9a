// The machine of the small engines. They have no blip and no gears: a stab is a free-spin rise, a
// harder one a second, and the limiter lets go into the plain fall.
#pragma once

#include "controllers/common/range_table.h"
#include "controllers/common/sound_machine.h"

namespace motorhum {

class SmallMachine : public SoundMachine {
 public:
  void Update() override;

 protected:
  // `crackles` is what a fall from each speed sets off in sport mode.
  SmallMachine(Object& object, RunState& run, const ControllerProfile& profile,
               RangeTable<Crackle> crackles, ControllerLinks links);

  void StartEngine() override;
  void StartRise() override;
  void StartLimiter() override;
  void StartFall() override;
  void ReturnToIdle() override;

  virtual void DrawConsole() = 0;

 private:
  void StepNeutral();
  bool PushedHarder() const;
  bool LimiterReleased() const;
  void StartSecondFreeSpin();

  RangeTable<Crackle> crackles_;
};

}  // namespace motorhum
