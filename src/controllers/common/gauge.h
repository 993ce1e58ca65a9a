// What the rev counter shows. A controller writes it and the scene's tachometer draws it.
#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace motorhum {

struct Gauge {
  static constexpr int kSegments = 15;

  // The bikes: a bar of a thousand rpm a segment, and digits.
  int segments = 0;
  std::optional<int> readout;
  int band_rpm = 0;      // in place of the bar: the speed that the lit band stands for
  int lamps_rpm = 0;     // the highest of the CB400's lamps, which stay lit once reached
  bool off_face = true;  // the display is dark while the key is off

  // The cars: an arc, from 0 to 1.
  float fill = 0;

  void Clear() {
    segments = 0;
    band_rpm = 0;
    readout.reset();
    fill = 0;
  }
};

// Keeps the gauge for as long as the scene lasts.
struct SceneGauge : Component {
  using Component::Component;

  Gauge gauge;
};

}  // namespace motorhum
