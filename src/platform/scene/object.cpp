/*
 * Builds the tree of objects, passes visibility down it and takes objects away in steps. Destroy
 * only hides and marks an object. AnnounceDoomedDescendants then calls OnDestroy throughout the
 * marked subtrees, and DeleteDoomedDescendants must come after it, as it frees them.
 */
#include "platform/scene/object.h"

#include "platform/base/guard.h"
#include "platform/scene/world.h"

namespace motorhum {

Object::Object(World& world, Object* parent, std::string name)
    : world_(world),
      parent_(parent),
      name_(std::move(name)),
      transform_(parent ? &parent->transform_ : nullptr),
      visible_(!parent || parent->visible_) {}

Object::~Object() {
  // Newest first: what was made later may hold references to what was made before it.
  while (!children_.empty()) children_.pop_back();
  while (!components_.empty()) components_.pop_back();
  world_.tweens().Kill(*this);
}

Object& Object::AddChild(std::string name) {
  return *children_.emplace_back(std::make_unique<Object>(world_, this, std::move(name)));
}

// Depth first: a child's whole subtree is searched before its next sibling, and the object itself
// is not matched.
Object* Object::Find(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (Object* found = child->Find(name)) return found;
  }
  return nullptr;
}

void Object::SetShown(bool shown) {
  // A doomed object ignores this, so it cannot be shown again before it is deleted.
  if (shown == shown_ || doomed_) return;
  shown_ = shown;
  RefreshVisibility();
}

void Object::Destroy() {
  Hide();
  doomed_ = true;
  world_.has_doomed_objects_ = true;
}

// The loops here and below go by index, since a callback may add components and children.
void Object::RefreshVisibility() {
  const bool visible = shown_ && (!parent_ || parent_->visible_);
  // The walk stops where nothing changes: a child that is itself switched off stays hidden when
  // its parent appears.
  if (visible == visible_) return;
  visible_ = visible;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    component.visible_ = visible_;
    Guarded(name_, [&] { visible_ ? component.OnShown() : component.OnHidden(); });
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshVisibility();
}

void Object::AnnounceDestruction() {
  // Set before the callbacks run, so OnDestroy is not called twice.
  if (std::exchange(announced_, true)) return;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Guarded(name_, [&] { components_[i]->OnDestroy(); });
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->AnnounceDestruction();
}

// Returns whether anything was announced. A callback may doom an object that this pass has already
// gone by, so a true result is a reason to look again.
bool Object::AnnounceDoomedDescendants() {
  bool any = false;
  for (std::size_t i = 0; i < children_.size(); ++i) {
    Object& child = *children_[i];
    if (!child.doomed_) {
      any |= child.AnnounceDoomedDescendants();
    } else if (!child.announced_) {
      child.AnnounceDestruction();
      any = true;
    }
  }
  return any;
}

void Object::DeleteDoomedDescendants() {
  // Backwards, so that an erase does not shift the children still to be visited.
  for (std::size_t i = children_.size(); i-- > 0;) {
    if (children_[i]->doomed_) {
      // Moved out first, so that its destructor runs when children_ is whole again.
      const std::unique_ptr<Object> doomed = std::move(children_[i]);
      children_.erase(children_.begin() + i);
    } else {
      children_[i]->DeleteDoomedDescendants();
    }
  }
}

}  // namespace motorhum
