// The key and the start button. Their handlers only record a request in the state block and switch
// lamps; the controller takes the request up in its next frame.
#pragma once

#include "controllers/common/links.h"
#include "core/engine_state.h"
#include "platform/scene/behaviour.h"

namespace motorhum {

class Ignition : public Behaviour {
 public:
  Ignition(Object& object, EngineState& engine, const IgnitionLinks& links, Gauge& gauge);

  void TurnKey();
  void PressStart();
  void ReleaseStart() { ShowStartPressed(false); }

  // Completes a turn of the key to on, and says whether there was one.
  bool CompleteKeyOn();
  // The space key also starts and stops, though never for the first time in a run.
  bool StartWanted() const;
  bool StopWanted() const;

  void EngineIdles();

  std::string_view readout_off_log;  // a developer log line, as the readout goes out

 private:
  void TurnKeyOff();
  void SwitchPower(bool on);
  void ShowKey(bool on);
  void ShowStartPressed(bool pressed);
  bool SpacePressedIn(RunPhase phase) const;
  Routine DelayRemoveConsoleRPM0();

  EngineState& engine_;
  IgnitionLinks links_;
  Gauge& gauge_;
};

}  // namespace motorhum
