// The shapes that a part of a shape file can be. docs/shapes.md describes their fields.
#pragma once

#include <span>
#include <string>

#include "assets/shapes/fields.h"
#include "assets/shapes/mesh.h"

namespace motorhum::shapes {

struct ShapeContext {
  const Fields& fields;
  const std::string& material;
  const Node& earlier;  // the parts before this one in its list
};

// A part is of this shape when it has a field named `key`.
struct ShapeKind {
  const char* key;
  Node (*make)(const ShapeContext&);
};

std::span<const ShapeKind> ShapeKinds();

}  // namespace motorhum::shapes
