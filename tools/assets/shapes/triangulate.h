// Fills a polygon with well-shaped triangles.
#pragma once

#include <vector>

#include "assets/shapes/mesh.h"

namespace motorhum::shapes {

// The polygon runs anticlockwise in x and y, and its points are the mesh's first vertices. More
// are added inside, `cell` apart, unless that is 0.
Mesh Triangulate(const std::vector<Vec2>& polygon, float cell);

float DistanceToOutline(const std::vector<Vec2>& polygon, const Vec2& point);

}  // namespace motorhum::shapes
