// The shape operations that skin a grid of points: loft, sweep, lathe and rounded box. All give
// meshes with normals, facing outwards.
#pragma once

#include <functional>
#include <vector>

#include "assets/shapes/curve.h"
#include "assets/shapes/mesh.h"

namespace motorhum::shapes {

// Rows of equal length. A doubled row or column is a crease.
using Grid = std::vector<std::vector<Vec3>>;

// Vertex `row * columns + column` is that point of the grid. Seen from the front, columns run to
// the right and rows upwards.
Mesh Skin(const Grid& grid, bool wrap_columns = false, bool wrap_rows = false);

// A smooth surface through cross-sections that have equally many points.
struct LoftShape {
  Grid sections;
  std::vector<int> creases;  // points at which every section has a corner
  std::vector<int> breaks;   // sections at which the surface has a corner
  int steps_along = 4;
  int steps_across = 4;
  bool closed = false;     // each section is a ring
  bool symmetric = false;  // sections are halves that start on x = 0, and may end there
  bool caps = false;       // makes it a solid: both ends, and the underside of open sections
};

// Chooses among the cells between the control points: the one that follows this section and point.
using CellFilter = std::function<bool(int section, int point)>;

Mesh Loft(const LoftShape& shape, const CellFilter& keep = {});

// The inside and the edges of a sheet that is `thickness` thick.
Mesh Lining(const Mesh& sheet, float thickness);

// A section carried along a path without twisting. Its x starts out as near to `side` as it can.
struct SweepShape {
  Curve path;
  Curve section;            // closed, in x and y
  std::vector<Vec2> sizes;  // the section's scale at each knot of the path
  Vec3 side{1, 0, 0};
  bool closed = false;  // the path is a ring; else the ends are capped
};

Mesh Sweep(const SweepShape& shape);

// A closed section of radius 1: a circle at `squareness` 2, nearer a square above that.
Curve Superellipse(int sides, float squareness = 2);

// Turns a profile (x the radius, y the distance along the axis) about z, from +x towards +y.
Mesh Lathe(const Curve& profile, int sides, float from_degrees = 0, float to_degrees = 360);

// Centred on the origin.
Mesh RoundedBox(const Vec3& size, float radius);

}  // namespace motorhum::shapes
