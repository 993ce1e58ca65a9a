/*
 * Finds parts of a model by exact name, searching from the front, so the first of several
 * duplicates wins.
 */
#include "platform/graphics/model.h"

#include <algorithm>

namespace motorhum {

// The pointer leads into `nodes`, and holds only while that vector is neither changed nor
// destroyed.
const Model::Node* Model::FindNode(std::string_view name) const {
  const auto found = std::ranges::find(nodes, name, &Node::name);
  return found == nodes.end() ? nullptr : &*found;
}

std::shared_ptr<const Bitmap> Model::FindImage(std::string_view name) const {
  const auto found = std::ranges::find(images, name, &Image::name);
  return found == images.end() ? nullptr : found->bitmap;
}

bool Model::IsPlace() const {
  return std::ranges::find(materials, kFloor, &Material::name) != materials.end();
}

}  // namespace motorhum
