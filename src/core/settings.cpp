#include "core/settings.h"

#include "platform/base/log.h"
#include "platform/scene/object.h"

namespace motorhum {

Settings::Settings(Object& object, RunState& run, Object& window)
    : Component(object), values_(run.settings), window_(window) {}

void Settings::SettingsWindowOnOff() {
  values_.iSettingWindow = 1 - values_.iSettingWindow;
  window_.SetShown(values_.iSettingWindow == 1);
}

void Settings::Slidervalue1(float cutoff) {
  log::Debug("SiderPos=");
  log::Debug("{}", cutoff);
  values_.lowpasscutoffreq = cutoff;
}

void Settings::Slidervalue2(float turbo_volume) { values_.turbovol = turbo_volume; }

// The window goes with its scene; a flag left standing would freeze the next scene's camera.
void Settings::OnDestroy() { values_.iSettingWindow = 0; }

}  // namespace motorhum
