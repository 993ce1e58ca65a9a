// An outline drawn in one of a car's four views, to be projected on to its body.
//
// Cars are built in drawing space: metres, x left from the centre line, y up from the ground, and
// the nose at z = 0 with the car behind it. A station is a distance back from the nose, so -z.
#pragma once

#include <limits>
#include <span>
#include <string>
#include <vector>

#include "assets/shapes/car/rounded_path.h"
#include "platform/base/math.h"

namespace motorhum::shapes {

// The side view shows (station, y), the top view (station, x), and the end views (x, y).
enum class View { kSide, kTop, kFront, kRear };

Vec2 Project(View view, Vec3 point);
// The inverse of Project, in the plane through the origin.
Vec3 Unproject(View view, Vec2 point);
Vec3 TowardsViewer(View view);

struct Box2 {
  Vec2 low{std::numeric_limits<float>::max()};
  Vec2 high{std::numeric_limits<float>::lowest()};

  void Include(Vec2 point);
  bool Overlaps(const Box2& other) const;
  Vec2 centre() const { return (low + high) / 2.F; }
  Vec2 size() const { return high - low; }
};

using Contour = std::vector<Vec2>;

// Completes the left half of a loop that crosses the centre line.
std::vector<Corner> WithMirrorImage(View view, std::vector<Corner> half);
Contour OpenCurve(std::span<const Corner> corners);
Contour ClosedCurve(std::span<const Corner> corners);
Contour Ellipse(Vec2 centre, Vec2 radii);

// A region of the plane: whatever lies inside an odd number of its loops.
class Outline {
 public:
  struct Edge {
    Vec2 from, to;

    float length() const { return glm::distance(from, to); }
    // How far along the edge a point lies, and how far to its left.
    Vec2 Locate(Vec2 point) const;
  };

  Outline() = default;
  explicit Outline(const Contour& loop) { Add(loop); }
  // The mark that a pen of this width leaves along a line.
  static Outline Stroke(const Contour& line, float width, bool closed);
  // Parallel bars that cover the box, at an angle to the first axis.
  static Outline Bars(const Box2& box, float pitch, float width, float degrees);

  void Add(const Contour& loop);
  bool Contains(Vec2 point) const;

  const std::vector<Edge>& edges() const { return edges_; }
  const Box2& bounds() const { return bounds_; }

 private:
  std::vector<Edge> edges_;
  Box2 bounds_;
};

struct Stencil {
  View view = View::kSide;
  Outline outline;
  // The stencil marks only what is nearer to the viewer than this, measured along TowardsViewer.
  float horizon = std::numeric_limits<float>::lowest();
  std::string only_on = {};  // If set, it marks no other material.
};

}  // namespace motorhum::shapes
