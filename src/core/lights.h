// The switches of a vehicle's lamps, which follow the ignition key. Each sits on the vehicle and
// shows or hides the glowing parts; a model may have several of them, or none.
#pragma once

#include <utility>
#include <vector>

#include "platform/scene/object.h"

namespace motorhum {

class LightSwitch : public Component {
 public:
  LightSwitch(Object& object, std::vector<Object*> lamps)
      : Component(object), lamps_(std::move(lamps)) {}

 protected:
  void Switch(bool on) {
    for (Object* lamp : lamps_) SetShown(lamp, on);
  }

 private:
  std::vector<Object*> lamps_;
};

class HeadLight : public LightSwitch {
 public:
  using LightSwitch::LightSwitch;

  void HeadlightOn() { Switch(true); }
  void HeadlightOff() { Switch(false); }
};

class RearLight : public LightSwitch {
 public:
  using LightSwitch::LightSwitch;

  void RearlightOn() { Switch(true); }
  void RearlightOff() { Switch(false); }
};

}  // namespace motorhum
