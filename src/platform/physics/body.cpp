/*
 * Puts each collider on its world's physics lists for as long as it lives; a body is on both, as
 * its Collider base registers first.
 */
#include "platform/physics/body.h"

#include "platform/scene/world.h"

namespace motorhum {

Collider::Collider(Object& object, Vec3 box_size) : Component(object), size(box_size) {
  // Ids start at 1 and are not reused, so a remembered contact cannot match a later collider.
  id_ = ++world().physics().last_id_;
  world().physics().colliders_.push_back(this);
}

Collider::~Collider() { std::erase(world().physics().colliders_, this); }

Body::Body(Object& object, Vec3 box_size) : Collider(object, box_size) {
  world().physics().bodies_.push_back(this);
}

Body::~Body() { std::erase(world().physics().bodies_, this); }

}  // namespace motorhum
