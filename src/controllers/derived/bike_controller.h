// Rides the drag bike: while a gear is in, it drives its object's body along the object's -x at the
// engine's road speed, and leans and steers it. A hard hit on anything but the track ends the ride.
// The body's speed along the world's x is its speed sideways, so the track has to run along z: the
// steering fades as that speed grows, and only a hit at more than 40 km/h of it is hard.
#pragma once

#include <string_view>

#include "core/engine_state.h"
#include "platform/base/event.h"
#include "platform/physics/body.h"
#include "platform/scene/behaviour.h"

namespace motorhum {

class BikeController : public Behaviour {
 public:
  // The names of what may be touched at any speed.
  static constexpr std::string_view kLeftWall = "Line001";
  static constexpr std::string_view kRightWall = "Line001_2";
  static constexpr std::string_view kStartArea = "Road_Track_A_01";
  static constexpr std::string_view kStrip = "Track_B_Mesh";
  static constexpr std::string_view kRunOff = "Track_C_002";

  // Its speeds are in track units a second. At this size of one, the road speed is in km/h.
  static constexpr float kMetresPerUnit = 1.F / 18;

  // `model` has its nose to its own +z.
  BikeController(Object& object, const EngineState& engine, Body& body, Object& model);

  // A stick on the screen, from -1 to 1. Off its middle it takes the place of the keys.
  void Steer(float stick) { stick_ = stick; }

  void FixedUpdate() override;
  void OnContact(std::string_view other_object) override;

  float anglelean() const { return anglelean_; }  // degrees to the left
  bool crashed() const { return crashed_; }

  Event<> on_crash;

 private:
  void Lean(float degrees);
  void TurnRight(float rate);

  const EngineState& engine_;
  Body& cube_;
  Object& BikeZX10_;
  float stick_ = 0;
  float anglelean_ = 0;
  bool crashed_ = false;
};

}  // namespace motorhum
