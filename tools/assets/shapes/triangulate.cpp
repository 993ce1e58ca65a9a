/*
 * Triangulates a polygon in three stages. ClipEars covers the bare outline with triangles; then,
 * if a cell size is given, points of a staggered grid are inserted, each splitting a triangle in
 * three; last, FlipEdges runs until no edge improves or the passes run out. All stages work on the
 * one mesh and expect its triangles to run anticlockwise, since the signs of the area tests depend
 * on it.
 */
#include "assets/shapes/triangulate.h"

#include <algorithm>
#include <limits>
#include <map>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace motorhum::shapes {
namespace {

constexpr int kMostFlipPasses = 200;

// Twice the area, positive when anticlockwise.
double Area(const glm::dvec2& a, const glm::dvec2& b, const glm::dvec2& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Vec2 At(const Mesh& mesh, std::uint32_t index) { return mesh.vertices[index].position; }

// Points on an edge count as covered.
bool Covers(const Mesh& mesh, const Triangle& triangle, const Vec2& point) {
  for (int i = 0; i < 3; ++i) {
    if (Area(At(mesh, triangle[i]), At(mesh, triangle[(i + 1) % 3]), point) < 0) return false;
  }
  return true;
}

// Cuts off the fattest ear each time, which leaves no slivers along straight runs of points.
void ClipEars(Mesh& mesh) {
  std::vector<std::uint32_t> left(mesh.vertices.size());
  std::iota(left.begin(), left.end(), 0);
  while (left.size() >= 3) {
    const auto ear_at = [&](std::size_t i) -> Triangle {
      return {left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    std::size_t best = left.size();
    // Slightly below zero, so that points in a straight line, whose shape is 0, can still be cut
    // off. A right corner with equal sides scores 0.5.
    double best_shape = -1e-4;
    for (std::size_t i = 0; i < left.size(); ++i) {
      const Triangle ear = ear_at(i);
      const Vec2 base = At(mesh, ear[2]) - At(mesh, ear[0]);
      const double shape =
          Area(At(mesh, ear[0]), At(mesh, ear[1]), At(mesh, ear[2])) / glm::dot(base, base);
      if (shape > best_shape && std::ranges::none_of(left, [&](std::uint32_t other) {
            return std::ranges::count(ear, other) == 0 && Covers(mesh, ear, At(mesh, other));
          })) {
        best = i;
        best_shape = shape;
      }
    }
    if (best == left.size()) throw std::runtime_error("an outline crosses itself");
    mesh.triangles.push_back(ear_at(best));
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
  }
}

void Insert(const Vec2& point, Mesh& mesh) {
  const auto home = std::ranges::find_if(
      mesh.triangles, [&](const Triangle& triangle) { return Covers(mesh, triangle, point); });
  if (home == mesh.triangles.end()) return;
  // Copied, because *home is overwritten next. It has to be overwritten before the push_back
  // calls, which may move the triangles and leave `home` dangling.
  const auto [a, b, c] = *home;
  const std::uint32_t added = mesh.Add({Vec3{point, 0}});
  *home = {a, b, added};
  mesh.triangles.push_back({b, c, added});
  mesh.triangles.push_back({c, a, added});
}

// Delaunay's rule: the angles that face an edge from c and d add up to less than a half turn.
bool ShouldFlip(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d) {
  // By the addition rule this is the sine of the two angles' sum times four side lengths, hence a
  // tolerance in the edge's fourth power. A square gives 0 and stays, so equal choices do not flip
  // back and forth.
  const double sine =
      Area(a, b, c) * glm::dot(a - d, b - d) + Area(b, a, d) * glm::dot(a - c, b - c);
  const double scale = glm::dot(b - a, b - a);
  return sine < -1e-6 * scale * scale && Area(a, d, c) > 0 && Area(d, b, c) > 0;
}

bool FlipEdges(Mesh& mesh) {
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::pair<std::size_t, std::uint32_t>> facing;
  std::vector<bool> flipped(mesh.triangles.size());
  for (std::size_t t = 0; t < mesh.triangles.size(); ++t) {
    for (int i = 0; i < 3 && !flipped[t]; ++i) {
      const std::uint32_t a = mesh.triangles[t][i];
      const std::uint32_t b = mesh.triangles[t][(i + 1) % 3];
      const std::uint32_t c = mesh.triangles[t][(i + 2) % 3];
      // Neighbours run along a shared edge in opposite directions, so the second triangle to come
      // by finds the first under {b, a}. Outline edges have no partner and stay.
      facing[{a, b}] = {t, c};
      const auto across = facing.find({b, a});
      if (across == facing.end()) continue;
      const auto [other, d] = across->second;
      // The map's entries for a flipped triangle are out of date, so it rests until the next pass
      // builds a new map.
      if (flipped[other] || !ShouldFlip(At(mesh, a), At(mesh, b), At(mesh, c), At(mesh, d)))
        continue;
      mesh.triangles[t] = {a, d, c};
      mesh.triangles[other] = {d, b, c};
      flipped[t] = flipped[other] = true;
    }
  }
  return std::find(flipped.begin(), flipped.end(), true) != flipped.end();
}

}  // namespace

Mesh Triangulate(const std::vector<Vec2>& polygon, float cell) {
  Mesh mesh;
  Vec2 low = polygon.front();
  Vec2 high = low;
  for (const Vec2& point : polygon) {
    mesh.Add({Vec3{point, 0}});
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  // Has to come before the grid, as it takes every vertex in the mesh for a point of the outline.
  ClipEars(mesh);
  if (cell > 0) {
    const Vec2 pitch = Vec2{1, 0.866F} * cell;  // of equilateral triangles
    const glm::ivec2 count{(high - low) / pitch + 1.F};
    for (int row = 0; row < count.y; ++row) {
      for (int column = 0; column < count.x; ++column) {
        const Vec2 point = low + pitch * Vec2{float(column) + (row % 2 == 0 ? 0.25F : 0.75F), row};
        // Grid points well outside the polygon pass this test too; Insert drops them, as no
        // triangle covers them.
        if (DistanceToOutline(polygon, point) > 0.4F * cell) Insert(point, mesh);
      }
    }
  }
  for (int pass = 0; pass < kMostFlipPasses && FlipEdges(mesh); ++pass) {
  }
  return mesh;
}

float DistanceToOutline(const std::vector<Vec2>& polygon, const Vec2& point) {
  float nearest = std::numeric_limits<float>::max();
  Vec2 from = polygon.back();
  for (const Vec2& to : polygon) {
    const Vec2 edge = to - from;
    // Clamped to stay on the edge: from (0, 0) to (4, 0), the point (6, 0) gives 1.5, which
    // becomes 1, and so lies 2 away.
    const float t = std::clamp(glm::dot(point - from, edge) / glm::dot(edge, edge), 0.F, 1.F);
    nearest = std::min(nearest, glm::distance(point, from + edge * t));
    from = to;
  }
  return nearest;
}

}  // namespace motorhum::shapes
