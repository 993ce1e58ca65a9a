// The machine of the nine performance cars: blips, sound sets that can be changed at idle, a sport
// mode with crackles and flames, a turbo whistle, and an arc for a rev counter.
#pragma once

#include <vector>

#include "controllers/cars/car_profile.h"

namespace motorhum {

class CarMachine : public SoundMachine {
 public:
  void StartStopFromTouch() override;
  void Start1StopButtonAppear() override;

  // Two names for the switch of sport mode.
  void CrackleOnOff() { SetSportMode(!sport_mode()); }
  void PopCrackleEnable() override;
  void TurboOnOff();

  void Start() override;
  void Update() override;

 protected:
  CarMachine(Object& object, RunState& run, const CarProfile& profile, ControllerLinks links);

  void StartEngine() override;
  void StopEngine() override;
  void BeginIdle() override;
  void StartRise() override;
  void StartBlip() override;
  void StartLimiter() override;
  void StartFall() override;
  Roles LimiterRole() const override;
  void BandBackfire(const ReleaseBand& band) override;
  void FadeInIdle() override;
  void DrawSweep(int rpm) override;

  // On entering the scene, once an engine that was left running has stopped.
  virtual void ChooseFirstSet() {}
  virtual void SetSportMode(bool on) { pops_.SetEnabled(on); }
  // Called once for each start.
  virtual double TakeStarterTime() { return set().profile().starter_time; }
  virtual int IdleVolumeAfterStarter() const { return 1; }
  virtual void DrawSettle(int rpm);
  virtual void DrawConsole();

  // False, and nothing changes, while the engine revs. `exhaust` is the choice whose parts and tick
  // show, where two choices share the set.
  bool ChooseSet(int index, int exhaust = -1);
  // To be called when `idle()` has become another loop.
  void CrossFadeIdle();
  void StartSportLayer();
  bool sport_mode() const { return pops_.enabled(); }

  // A player that all sets share, and that the shut-down silences with them.
  template <typename Player>
  Player& AddEnginePlayer(std::string_view name) {
    auto& player = AddSharedPlayer<Player>(name);
    engine_players_.push_back(&player);
    return player;
  }

  std::vector<IdlePlayer*> idles_;  // the loops that take over from one another

 private:
  void StepThrottle();
  void LetGoOfRise();
  void TakeOverFromIdle();
  void EndCrossFade();
  void Whistle(bool low);
  bool AwaitsIdle() const { return IsRoutineRunning("StartIdling"); }

  const CarProfile& profile_;
  IdleSettle& settle_;
  Backfires& backfires_;
  std::vector<SamplePlayer*> engine_players_;
  IdlePlayer* sport_layer_ = nullptr;
  SamplePlayer* turbo_ = nullptr;
  SamplePlayer* turbo_low_ = nullptr;
  bool turbo_on_ = false;
  bool set_chosen_ = false;
};

}  // namespace motorhum
