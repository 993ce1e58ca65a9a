// Curves through control points, sampled for the shape operations.
#pragma once

#include <vector>

#include "platform/base/math.h"

namespace motorhum::shapes {

struct Knot {
  Vec3 position{0};
  bool corner = false;
};

struct CurvePoint {
  Vec3 position{0};
  float knot = 0;  // 1.5 is half way from the second knot to the third
};

// A corner is sampled twice, which gives a surface made from the curve a crease there. A closed
// curve does not repeat its first point, unless that is a corner.
using Curve = std::vector<CurvePoint>;

// A cubic spline through the knots with `steps` samples a span. Uneven spacing does not make it
// overshoot.
Curve Spline(const std::vector<Knot>& points, int steps, bool closed = false);

// Straight lines between the knots, each bend rounded over `radius`, in at most `steps` samples.
// Corners, and every bend when the radius is 0, stay sharp.
Curve Polyline(const std::vector<Knot>& points, float radius, int steps, bool closed = false);

// Drops the points that lie on the straight line between their neighbours.
Curve Simplified(const Curve& curve);

std::vector<Vec3> Positions(const Curve& curve);

// The zero vector stays zero.
Vec3 Unit(const Vec3& vector);

}  // namespace motorhum::shapes
