// A lamp that shines while its object is visible, and the light of a whole place.
#pragma once

#include <string_view>
#include <utility>

#include "platform/base/math.h"
#include "platform/graphics/lighting.h"
#include "platform/scene/component.h"

namespace motorhum {

// It casts no shadow. The brightest four in a scene are drawn.
class Light : public Component {
 public:
  static constexpr float kPoint = 360;

  struct Beam {
    Color color;
    float intensity = 1;          // 1 lights a white wall at a metre about as the garage does
    float range = 5;              // metres, at which it has faded to nothing
    float cone_degrees = kPoint;  // from edge to edge, about the object's -z
  };

  Light(Object& object, const Beam& initial) : Component(object), beam(initial) {}

  Beam beam;
};

// Put it on a place's object: the last visible one lights the scene, and with none a studio does.
class Environment : public Component {
 public:
  // `place` is "garage", "road" or "tunnel".
  Environment(Object& object, std::string_view place) : Environment(object, Lighting::Of(place)) {}
  Environment(Object& object, Lighting light) : Component(object), lighting(std::move(light)) {}

  const Lighting lighting;
};

}  // namespace motorhum
