/*
 * Draws flat outlines and relates them to the body. Corners are rounded into lists of points, and
 * Outline joins each list into a closed loop of edges; Locate measures points against one edge,
 * while Contains counts crossings over all of them. Project and Unproject use the same axes and
 * have to change together.
 */
#include "assets/shapes/car/stencil.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace motorhum::shapes {
namespace {

constexpr float kLongestStep = 0.09F;
constexpr float kDegreesAStep = 20;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 LeftOf(Vec2 heading) { return glm::normalize(Vec2{-heading.y, heading.x}); }

}  // namespace

// Top and rear drawings are mirrored from what their viewer sees, so the direction of a loop says
// nothing about its inside; Contains works either way round.
Vec2 Project(View view, Vec3 point) {
  if (view == View::kSide) return {-point.z, point.y};
  if (view == View::kTop) return {-point.z, point.x};
  return {point.x, point.y};
}

Vec3 Unproject(View view, Vec2 point) {
  if (view == View::kSide) return {0, point.y, -point.x};
  if (view == View::kTop) return {point.y, 0, -point.x};
  return {point, 0};
}

Vec3 TowardsViewer(View view) {
  if (view == View::kSide) return {1, 0, 0};
  if (view == View::kTop) return {0, 1, 0};
  return {0, 0, view == View::kFront ? 1 : -1};
}

void Box2::Include(Vec2 point) {
  low = glm::min(low, point);
  high = glm::max(high, point);
}

// A box that has included nothing overlaps nothing, since its low corner lies above any high one.
bool Box2::Overlaps(const Box2& other) const {
  return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y &&
         other.low.y <= high.y;
}

std::vector<Corner> WithMirrorImage(View view, std::vector<Corner> half) {
  const int across = view == View::kTop ? 1 : 0;
  // Goes backwards so that the images continue the loop. Corners on the centre line get no image:
  // x of 0, 0.5, 0.3, 0 gains -0.3 and -0.5, whereas a second 0 would make RoundedPath throw.
  for (size_t i = half.size(); i-- > 0;) {
    Corner image = half[i];
    image.at[across] *= -1;
    if (image.at[across] != 0) half.push_back(image);
  }
  return half;
}

Contour OpenCurve(std::span<const Corner> corners) {
  const std::vector<Vec3> points = RoundedPath(corners).Points(kLongestStep, kDegreesAStep);
  return {points.begin(), points.end()};
}

Contour ClosedCurve(std::span<const Corner> corners) {
  // Opening the loop in the middle of a leg leaves every corner its bend.
  const Corner seam{(corners.front().at + corners.back().at) / 2.F};
  std::vector<Corner> opened{seam};
  opened.insert(opened.end(), corners.begin(), corners.end());
  opened.push_back(seam);
  Contour loop = OpenCurve(opened);
  // The seam is both first and last, and Outline::Add joins the ends of a loop itself.
  loop.pop_back();
  return loop;
}

Contour Ellipse(Vec2 centre, Vec2 radii) {
  // With the square root, the gap between a circle and its chords stays near 0.0007 at any radius
  // between the limits. A radius of 0.09 gives 25 steps.
  const int steps = std::clamp(static_cast<int>(std::sqrt(radii.x) * 85), 12, 56);
  Contour loop;
  for (int step = 0; step < steps; ++step) {
    const float angle = 2 * std::numbers::pi_v<float> * step / steps;
    loop.push_back(centre + radii * Vec2{std::cos(angle), std::sin(angle)});
  }
  return loop;
}

Vec2 Outline::Edge::Locate(Vec2 point) const {
  // The edge needs some length, as this divides by it. From (0, 0) to (2, 0), the point (1.5, 0.2)
  // gives 1.5 along and 0.2 to the left.
  return Vec2{glm::dot(to - from, point - from), Cross(to - from, point - from)} / length();
}

Outline Outline::Stroke(const Contour& line, float width, bool closed) {
  constexpr float kSharpestMitre = 0.25F;
  const size_t count = line.size();
  Contour left, right;
  for (size_t i = 0; i < count; ++i) {
    Vec2 before = LeftOf(line[i] - line[(i + count - 1) % count]);
    Vec2 after = LeftOf(line[(i + 1) % count] - line[i]);
    if (!closed && i == 0) before = after;
    if (!closed && i + 1 == count) after = before;
    // Lengthened so that the stroke keeps its width round a corner: a right angle gives 1.41. The
    // lower bound on the divisor keeps hairpins from growing long spikes.
    const Vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), kSharpestMitre);
    left.push_back(line[i] + mitre * width / 2.F);
    right.push_back(line[i] - mitre * width / 2.F);
  }
  Outline outline;
  if (closed) {
    outline.Add(right);
  } else {
    left.insert(left.end(), right.rbegin(), right.rend());
  }
  outline.Add(left);
  return outline;
}

Outline Outline::Bars(const Box2& box, float pitch, float width, float degrees) {
  // Half the diagonal, so the bars span the box at any angle. With a radius of 0.5 and a pitch of
  // 0.2 there are two on each side of the middle one. The width must stay below the pitch, or
  // overlaps would count as outside.
  const float radius = glm::length(box.size()) / 2;
  const Vec2 along =
      radius * Vec2{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
  const Vec2 half = LeftOf(along) * width / 2.F;
  const int each_side = static_cast<int>(radius / pitch);
  Outline outline;
  for (int bar = -each_side; bar <= each_side; ++bar) {
    const Vec2 middle = box.centre() + LeftOf(along) * (pitch * bar);
    outline.Add({middle - along - half, middle + along - half, middle + along + half,
                 middle - along + half});
  }
  return outline;
}

void Outline::Add(const Contour& loop) {
  for (size_t i = 0; i < loop.size(); ++i) {
    edges_.push_back({loop[i], loop[(i + 1) % loop.size()]});
    bounds_.Include(loop[i]);
  }
}

bool Outline::Contains(Vec2 point) const {
  bool inside = false;
  for (const auto& [from, to] : edges_) {
    // Counts the edges to the right of the point. As one end is tested as above and the other as
    // not above, a ray through a shared corner counts it once, and level edges never count.
    const bool spans = (from.y > point.y) != (to.y > point.y);
    if (spans && (Cross(to - from, point - from) > 0) == (to.y > from.y)) inside = !inside;
  }
  return inside;
}

}  // namespace motorhum::shapes
