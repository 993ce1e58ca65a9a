// A node of the scene: a name, a transform, components and children, shown or hidden as one.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace motorhum {

class Object {
 public:
  Object(World& world, Object* parent, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  World& world() const { return world_; }
  const std::string& name() const { return name_; }
  Object* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  Object& AddChild(std::string name);

  // The first descendant of that name, shown or not.
  Object* Find(std::string_view name) const;

  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& added = *component;
    components_.push_back(std::move(component));
    return added;
  }

  template <typename T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  // Calls `visit` with every T of this object and its descendants, shown or not, parents first.
  template <typename T, typename Visit>
  void ForEach(Visit&& visit) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) visit(*match);
    }
    for (const auto& child : children_) child->ForEach<T>(visit);
  }

  // Hiding an object ends its routines, sounds and per-frame steps, and those of its descendants.
  void SetShown(bool shown);
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  bool shown() const { return shown_; }
  bool visible() const { return visible_; }  // shown, and so are all its ancestors

  // Hides the object now and deletes it at the end of the frame.
  void Destroy();

  // Lets a top-level object outlive its scene.
  void SurviveSceneChanges() { survives_ = true; }
  bool survives_scene_changes() const { return survives_; }

 private:
  friend class World;

  void RefreshVisibility();
  void AnnounceDestruction();
  bool AnnounceDoomedDescendants();
  void DeleteDoomedDescendants();

  World& world_;
  Object* parent_;
  std::string name_;
  Transform transform_;
  bool shown_ = true;
  bool visible_;
  bool survives_ = false;
  bool doomed_ = false;
  bool announced_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
};

// For optional links: a scene need not have every object that a behaviour can switch.
inline void SetShown(Object* object, bool shown) {
  if (object) object->SetShown(shown);
}

}  // namespace motorhum
