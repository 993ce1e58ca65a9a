// The settings window of a car scene: the handlers of its button and its two sliders.
#pragma once

#include "core/run_state.h"
#include "platform/scene/component.h"

namespace motorhum {

class Settings : public Component {
 public:
  Settings(Object& object, RunState& run, Object& window);

  void SettingsWindowOnOff();
  void Slidervalue1(float cutoff);
  void Slidervalue2(float turbo_volume);

 private:
  void OnDestroy() override;

  SettingsValues& values_;
  Object& window_;
};

}  // namespace motorhum
