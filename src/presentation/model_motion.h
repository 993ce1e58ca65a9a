// Behaviours that move a model by the keys, or by themselves. Their lengths are in the units of the
// object's parent, so a scene sets their pace by that parent's scale. Forward is the object's +z
// and up its +y, which makes its right -x.
#pragma once

#include <string_view>

#include "platform/physics/body.h"
#include "platform/scene/behaviour.h"
#include "platform/ui/slider.h"

namespace motorhum {

struct KeyboardMoverRow {
  enum class Spin { kNever, kWhileSpaceIsHeld, kUntilSpaceIsHeld };

  static const KeyboardMoverRow& Named(std::string_view name);

  std::string_view name;
  float forward_speed;
  Spin spin;
};

// Drives and turns by the arrow keys.
class KeyboardMover : public Behaviour {
 public:
  KeyboardMover(Object& object, const KeyboardMoverRow& row) : Behaviour(object), row_(row) {}

  void FixedUpdate() override;

 private:
  const KeyboardMoverRow& row_;
};

// Rides down the parent's x and out of the picture, faster and lower from stretch to stretch.
class BikeTranslate : public Behaviour {
 public:
  using Behaviour::Behaviour;

  void Update() override;
};

// Rides off in an ever tighter curve. It is for a model that lies with its nose to -y and its top
// to +z.
class ZX10RBikeTranslate : public Behaviour {
 public:
  using Behaviour::Behaviour;

  void Update() override;

 private:
  float rightcorrection_ = 1;
};

// Drives a body by an accelerator, and steers it by the left and right keys.
class BikeConrollerZX10 : public Behaviour {
 public:
  BikeConrollerZX10(Object& object, Body& Handlebar, const Slider& accelpedal)
      : Behaviour(object), Handlebar_(Handlebar), accelpedal_(accelpedal) {}

  void FixedUpdate() override;

 private:
  Body& Handlebar_;
  const Slider& accelpedal_;
};

}  // namespace motorhum
