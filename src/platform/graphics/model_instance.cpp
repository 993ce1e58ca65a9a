/*
 * Unfolds a model's flat node list into a tree of objects under the owner, and later reads their
 * world matrices back into a PosedModel. Both `renderers_` and the posed nodes follow the model's
 * node order, which ties each matrix to its node.
 */
#include "platform/graphics/model_instance.h"

#include <string>
#include <utility>

#include "platform/scene/world.h"

namespace motorhum {

ModelInstance::ModelInstance(Object& object, std::string_view name)
    : ModelInstance(object, object.world().models().Load(name)) {}

ModelInstance::ModelInstance(Object& object, std::shared_ptr<const Model> model)
    : Component(object),
      model_(std::move(model)),
      materials_(model_->materials.begin(), model_->materials.end()) {
  // Indexed by node. A parent always comes earlier, so its object is already here when a child
  // needs it.
  std::vector<Object*> objects;
  for (const Model::Node& node : model_->nodes) {
    Object& child = (node.parent ? *objects[*node.parent] : object).AddChild(node.name);
    child.transform().position = node.position;
    child.transform().rotation = node.rotation;
    child.transform().scale = node.scale;
    objects.push_back(&child);
    // Added before the check for triangles, so that a node without any still takes up its place.
    renderers_.emplace_back();
    if (node.primitives.empty()) continue;
    renderers_.back() = Weak(child.Add<MeshRenderer>(materials_[node.primitives[0].material]));
  }
}

Material& ModelInstance::MaterialNamed(std::string_view name) {
  for (Material& material : materials_) {
    if (material.name == name) return material;
  }
  return materials_.emplace_back(Material{.name = std::string(name)});
}

Object& ModelInstance::NodeNamed(std::string_view name) {
  Object* node = object().Find(name);
  return node ? *node : object().AddChild(std::string(name));
}

PosedModel ModelInstance::Pose() const {
  PosedModel posed{.model = model_,
                   .to_world = transform().WorldMatrix(),
                   .materials = {materials_.begin(), materials_.end()}};
  for (const Weak<MeshRenderer>& link : renderers_) {
    const MeshRenderer* renderer = link.get();
    posed.nodes.emplace_back();
    // A node that is hidden or has no renderer keeps its default entry, so later nodes do not
    // shift.
    if (renderer && renderer->visible()) posed.nodes.back() = renderer->transform().WorldMatrix();
  }
  return posed;
}

}  // namespace motorhum
