// Something that an object carries: a sound source, a widget, a mesh, a behaviour.
#pragma once

#include <memory>

namespace motorhum {

class Object;
class Transform;
class World;

// Made by `Object::Add`; the constructor is the creation callback. The world's services outlive
// every component, so a destructor may still use them.
class Component {
 public:
  explicit Component(Object& object);
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& object() const { return object_; }
  World& world() const { return world_; }
  Transform& transform() const;

  // Whether the object and all its ancestors are shown.
  bool visible() const { return visible_; }

 protected:
  // When `visible()` changes.
  virtual void OnShown() {}
  virtual void OnHidden() {}

  // Before this or any object that goes with it is deleted.
  virtual void OnDestroy() {}

 private:
  friend class Object;
  template <typename T>
  friend class Weak;

  Object& object_;
  World& world_;
  bool visible_;
  std::shared_ptr<char> life_ = std::make_shared<char>();
};

// A link to a component that may be destroyed first, as one of another scene is.
template <typename T>
class Weak {
 public:
  Weak() = default;
  explicit Weak(T& component) : component_(&component), life_(component.life_) {}

  T* get() const { return life_.expired() ? nullptr : component_; }

 private:
  T* component_ = nullptr;
  std::weak_ptr<char> life_;
};

}  // namespace motorhum
