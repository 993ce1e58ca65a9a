// All that lasts from scene to scene, for one run of the app. A test starts a fresh run by making
// a new one.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <typeindex>

#include "core/engine_state.h"
#include "core/menu_flags.h"
#include "platform/scene/component.h"

namespace motorhum {

class AudioController;

// What a trace or a test can see of the scene's engine.
class EngineProbe {
 public:
  virtual const EngineState& engine() const = 0;
  virtual int sound_set() const = 0;
  virtual float throttle_position() const = 0;

 protected:
  ~EngineProbe() = default;
};

struct SettingsValues {
  float lowpasscutoffreq = 5000;
  float turbovol = 1;
  int iSettingWindow = 0;  // 1 while the window is open
};

// 0 in the exterior view, 1 in the console view.
struct ConsoleSwitches {
  int iZX10CameraSwitch = 0;
  int iHuracanCameraSwitch = 0;
  int iNinja250CameraSwitch = 0;
  int iCorvetteCameraSwitch = 0;
};

class RunState {
 public:
  RunState();

  // The state block of a controller class, such as "AudioEngineH2". The reference is good for the
  // whole run. Throws std::out_of_range for an unknown name.
  EngineState& Engine(std::string_view controller);

  // The start delay that a target blip player last kept, 0 at first. Good for the whole run.
  float& BlipDelay(std::string_view player);

  SettingsValues settings;
  ConsoleSwitches console_switches;
  MenuFlags menus;
  int huracanrotate = 0;  // 1 while the Huracan's turntable is switched on
  AudioController* audio_controller = nullptr;
  const EngineProbe* probe = nullptr;  // while a scene has an engine

 private:
  template <typename T>
  friend class Singleton;

  std::map<std::string_view, EngineState> engines_;
  std::map<std::string, float, std::less<>> blip_delays_;
  std::map<std::type_index, Weak<Component>> singletons_;
  std::mutex singletons_lock_;
};

}  // namespace motorhum
