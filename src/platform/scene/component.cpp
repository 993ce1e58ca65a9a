/*
 * A component copies its object's visibility once, at creation; Object::RefreshVisibility writes
 * later changes.
 */
#include "platform/scene/component.h"

#include "platform/scene/object.h"

namespace motorhum {

Component::Component(Object& object)
    : object_(object), world_(object.world()), visible_(object.visible()) {}

Transform& Component::transform() const { return object_.transform(); }

}  // namespace motorhum
