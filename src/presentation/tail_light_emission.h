// Turns the glow of a tail lamp's material on and off. It sits on the lamp's node, left or right.
#pragma once

#include "platform/graphics/model_instance.h"
#include "platform/scene/object.h"

namespace motorhum {

class TailLightEmission : public Component {
 public:
  using Component::Component;

  void TailLightEmissionOn() {
    if (auto* lamp = object().Get<MeshRenderer>())
      lamp->material().EnableKeyword(Material::kEmission);
  }
  void TailLightEmissionOff() {
    if (auto* lamp = object().Get<MeshRenderer>())
      lamp->material().DisableKeyword(Material::kEmission);
  }
};

}  // namespace motorhum
