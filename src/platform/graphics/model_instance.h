// A model in a scene: `object.Add<ModelInstance>("garage")` gives the object a descendant for each
// node, to be moved, shown and hidden like any other.
#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/graphics/material.h"
#include "platform/graphics/model.h"
#include "platform/graphics/shot.h"
#include "platform/scene/component.h"

namespace motorhum {

// Sits on each node that has triangles.
class MeshRenderer : public Component {
 public:
  MeshRenderer(Object& object, Material& material) : Component(object), material_(material) {}

  // That of its first triangles, shared with the other nodes of the instance that wear it.
  Material& material() const { return material_; }

 private:
  Material& material_;
};

// Each instance has its own copy of every material. A user's model may lack any name, so what is
// asked for and not there is answered by a stand-in that shows nothing.
class ModelInstance : public Component {
 public:
  // The model of that name in the world's library.
  ModelInstance(Object& object, std::string_view name);
  ModelInstance(Object& object, std::shared_ptr<const Model> model);

  const Model& model() const { return *model_; }

  // One material for all the nodes that wear that name: painting it paints them all.
  Material& MaterialNamed(std::string_view name);
  Object& NodeNamed(std::string_view name);

  PosedModel Pose() const;

 private:
  std::shared_ptr<const Model> model_;
  std::deque<Material> materials_;             // the model's, then the stand-ins
  std::vector<Weak<MeshRenderer>> renderers_;  // by node
};

}  // namespace motorhum
