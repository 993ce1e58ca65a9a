// Solid boxes, and bodies that move among them. A box is centred on its object and stays aligned
// with the world's axes. There is no gravity or spin.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace motorhum {

class Collider : public Component {
 public:
  Collider(Object& object, Vec3 box_size);
  ~Collider() override;

  Vec3 size;

 private:
  friend class Physics;

  std::uint64_t id_ = 0;
};

// Stops at what it hits, and slides along it. As a contact begins, the behaviours of both objects
// get OnContact(), while `velocity` is still what it was before the impact.
class Body : public Collider {
 public:
  Body(Object& object, Vec3 box_size);
  ~Body() override;

  Vec3 velocity{0};
  float drag = 0;  // the share of its speed that it loses in a second

 private:
  friend class Physics;

  std::vector<std::uint64_t> touching_;
};

}  // namespace motorhum
