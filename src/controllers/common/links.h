// What a scene hands its engine controller. Pointers may be null and lists short: a controller
// switches what the scene has.
#pragma once

#include <functional>
#include <vector>

#include "controllers/common/gauge.h"

namespace motorhum {

class HeadLight;
class LighExhaustPop;
class Object;
class RearLight;
class Slider;
class Text;

struct IgnitionLinks {
  Object* IgnitionKeyOn = nullptr;
  Object* IgnitionKeyOff = nullptr;
  Object* NeutralButtonOn = nullptr;  // lit while the key is on
  Object* RedButtonOn = nullptr;      // lit from the key-on until the engine idles
  Object* StartStopButton = nullptr;
  Object* StartStopButtonPressed = nullptr;
  HeadLight* Hlight = nullptr;
  RearLight* Rlight = nullptr;
};

// Each list is what shows in that place alone: its scenery, and the tick on its button.
struct LocationLinks {
  std::vector<Object*> RoadView;
  std::vector<Object*> GarageView;
  std::vector<Object*> TunnelView;
  std::vector<Object*> HeadlightReflections;  // shown everywhere but on the road
};

// One choice of the exhaust panel.
struct ExhaustLinks {
  std::vector<Object*> parts;  // shown while it is chosen: its tick and its silencer
  Object* button = nullptr;    // in a drop-down that the controller itself opens
};

struct PopLinks {
  Object* emitter = nullptr;  // carries the flame's particle system, at the tip of a pipe
  Object* locallight = nullptr;
};

struct ControllerLinks {
  Slider& mSlider;
  Gauge& gauge;
  IgnitionLinks ignition;
  LocationLinks locations;
  std::vector<ExhaustLinks> exhausts;
  // A controller with more pop effects than the scene has pipes goes round them again.
  std::vector<PopLinks> pops;
  LighExhaustPop* pop_light = nullptr;
  Object* PopsCrackles1Tick = nullptr;  // shown while pops, or sport mode, are on
  Object* RPMConsole1 = nullptr;        // the tachometer's panel
  Text* SpeedText = nullptr;
  Text* GearText = nullptr;
  std::function<void()> show_warning;  // that the engine is running
};

}  // namespace motorhum
