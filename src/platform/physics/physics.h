// Moves the bodies in each fixed step. Every move is swept, so no speed carries a body through a
// wall.
#pragma once

#include <cstdint>
#include <vector>

namespace motorhum {

class Body;
class Collider;

class Physics {
 public:
  void Step(float seconds);

 private:
  friend class Body;
  friend class Collider;

  void Move(Body& body, float seconds);
  float MoveUntilImpact(Body& body, float seconds);
  static void Touch(Body& body, Collider& other);

  std::vector<Collider*> colliders_;
  std::vector<Body*> bodies_;
  std::uint64_t last_id_ = 0;
};

}  // namespace motorhum
