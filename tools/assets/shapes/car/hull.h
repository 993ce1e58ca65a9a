// The lofting that a car's body and its cabin share: a wall of sections, closed by a roof.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "assets/shapes/car/rounded_path.h"
#include "assets/shapes/car/shell.h"

namespace motorhum::shapes {

struct Hull {
  // The wall's corners at a place along the car, from the bottom up; always equally many. The last
  // two are the roof's edge and the point of the roof where that edge's rounding ends, and the
  // roof sets the heights of both.
  std::function<std::vector<Corner>(float place)> wall;
  std::function<float(float x, float station)> roof;
  // Bends the finished surface.
  std::function<Vec3(Vec3)> warp = [](Vec3 point) { return point; };
  int roof_steps = 10;
};

// The left half, in body paint, with a section at each of the places, which run from nose to tail.
// Normals come from the surface and not from its facets.
Shell LoftHull(const Hull& hull, std::span<const float> places);

}  // namespace motorhum::shapes
