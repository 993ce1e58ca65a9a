// The shape operations that fill an outline: extrusions, curved panels and decals.
#pragma once

#include <vector>

#include "assets/shapes/curve.h"
#include "assets/shapes/mesh.h"

namespace motorhum::shapes {

struct PanelStyle {
  float depth = 0;  // from the face to the back; 0 leaves a bare sheet
  float bevel = 0;
  float cell = 0;  // the size of the face's triangles; 0 for as few as will do
};

// A closed outline in x and y, made solid from z = -depth / 2 to depth / 2.
Mesh Extrude(const Curve& outline, const PanelStyle& style);

// The smoothest sheet that spans a closed outline in space, its middle raised by `crown` towards
// `facing`. Panels that share points of their outlines meet exactly.
Mesh Panel(const Curve& outline, const Vec3& facing, float crown, const PanelStyle& style);

// A closed outline in x and y, dropped along -z on to `target` and left `lift` above it.
Mesh Decal(const Curve& outline, const Mesh& target, float lift, const PanelStyle& style);

}  // namespace motorhum::shapes
