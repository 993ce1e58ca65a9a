// Reads the driver's intent from the throttle slider: how fast it moves, and how far its target
// lies from the engine speed.
#pragma once

#include "core/engine_state.h"

namespace motorhum {

class Input;
class Slider;

// A movement that is sharp enough, by its pace or by the gap that it opens.
struct Push {
  float trate;
  float throttlediff;
};

struct ThrottleScale {
  float rpm_per_unit;
  int lead_rpm = 0;        // the cars' target counts one rpm more
  float speed_weight = 1;  // the Jawa counts half its engine speed against the target
};

class Throttle {
 public:
  Throttle(Slider& slider, ThrottleScale scale, EngineState& engine)
      : slider_(slider), scale_(scale), engine_(engine) {}

  void Set(float position) { sliderval_ = position; }
  float position() const { return sliderval_; }

  // Shuts the throttle in the frame in which the first finger, or the mouse button, is lifted,
  // whatever the engine does: a lift during the starter or with the key off counts too. A finger
  // that holds the throttle after the lift keeps it open, even one that landed in that frame, as
  // in every later frame. Until the engine is alive the throttle is also kept shut unless a finger
  // holds it, since one left open in gear would else rev the engine by itself once it starts again.
  void SpringBack(const Input& input, bool engine_alive);

  // The first and the last thing in a frame of throttle logic.
  void Measure();
  void Remember() { slidervalold_ = sliderval_; }

  bool AboveSpeed() const { return engine_.throttlediff > 0; }
  bool Opens() const { return engine_.trate > 0 && AboveSpeed(); }
  // The slider reaches its top exactly.
  bool AtTop() const;
  // Opens, or stands at its top above the engine speed, moving or not: a rider who holds it wide
  // open asks for the limiter, however the engine came to fall below it.
  bool AsksToRise() const { return Opens() || (AtTop() && AboveSpeed()); }
  bool Exceeds(Push push) const {
    return engine_.trate > push.trate || engine_.throttlediff > push.throttlediff;
  }

  // Ends a blip or the limiter: the least move down, or the engine passing the target.
  bool Eases() const { return engine_.trate < 0 || engine_.throttlediff < 0; }
  // Ends a rise. A shut throttle counts too, or a light tap would rev on to the limiter.
  bool Drops() const {
    return (engine_.trate < -0.5F && engine_.throttlediff < 0) || sliderval_ == 0;
  }

 private:
  Slider& slider_;
  ThrottleScale scale_;
  EngineState& engine_;
  float sliderval_ = 0;
  float slidervalold_ = 0;
};

}  // namespace motorhum
