// The eye of the 3D view. It looks down its object's -z; of several visible ones the last counts.
#pragma once

#include "platform/scene/component.h"

namespace motorhum {

class Camera : public Component {
 public:
  using Component::Component;

  // Vertical, in degrees. A window narrower than the canvas sees more above and below, never less
  // to the sides.
  float field_of_view = 40;
};

}  // namespace motorhum
