/*
 * Builds small solids with the shape operations and judges them by measuring the meshes, not by
 * comparing vertices. Volume, IsWatertight and NormalsFollowFaces take a plain mesh, so one loop
 * tests every solid in the table, first as built and then mirrored. Separate tests count the
 * triangles of one loft cell and measure how a decal lies above a cone.
 */
#include "assets/shapes/operations.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "assets/shapes/panel.h"

namespace motorhum::shapes {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Curve Polygon(const std::vector<Vec3>& points, bool closed = true) {
  std::vector<Knot> knots;
  knots.reserve(points.size());
  for (const Vec3& point : points) knots.push_back({point});
  return Polyline(knots, 0, 1, closed);
}

// Negative if the faces point inwards.
float Volume(const Mesh& mesh) {
  float volume = 0;
  // Adds the signed volumes of the tetrahedra between the origin and each triangle. In a closed
  // mesh the parts outside cancel out, so the place of the origin does not matter.
  for (const auto& [a, b, c] : mesh.triangles) {
    volume += glm::dot(mesh.vertices[a].position,
                       glm::cross(mesh.vertices[b].position, mesh.vertices[c].position));
  }
  return volume / 6;
}

bool IsWatertight(Mesh mesh) {
  // Vertices at one place stay separate while their uv or normals differ. Levelling both lets the
  // two sides of a seam share an index; otherwise their edges would not pair up.
  for (Vertex& vertex : mesh.vertices) vertex.uv = Vec2{0};
  mesh.CreaseNormals(180);
  std::map<std::pair<std::uint32_t, std::uint32_t>, int> balance;
  for (const Triangle& triangle : mesh.triangles) {
    for (int i = 0; i < 3; ++i) {
      const std::uint32_t from = triangle[i];
      const std::uint32_t to = triangle[(i + 1) % 3];
      // Neighbours that face the same way walk their common edge in opposite directions, which
      // gives 1 - 1 = 0. The rim of a hole leaves 1 or -1, and a neighbour turned inside out gives
      // 2 or -2.
      balance[std::minmax(from, to)] += from < to ? 1 : -1;
    }
  }
  return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

bool NormalsFollowFaces(const Mesh& mesh) {
  return std::ranges::all_of(mesh.triangles, [&](const Triangle& triangle) {
    const auto at = [&](int i) { return mesh.vertices[triangle[i]].position; };
    const Vec3 face = glm::cross(at(1) - at(0), at(2) - at(0));
    return std::ranges::all_of(
        triangle, [&](std::uint32_t i) { return glm::dot(mesh.vertices[i].normal, face) > 0; });
  });
}

// A bar 2 wide, 1 high and 3 long.
LoftShape Bar(bool symmetric) {
  LoftShape bar{.creases = {0, 1, 2, 3}, .closed = true, .symmetric = symmetric, .caps = true};
  // The symmetric loft is given the half from x = 0 to 1 and mirrors the rest, so both forms have
  // the volume 2 * 1 * 3 = 6.
  const float left = symmetric ? 0 : -1;
  for (const float z : {0.F, 3.F}) {
    bar.sections.push_back({{left, 1, z}, {1, 1, z}, {1, 0, z}, {left, 0, z}});
  }
  return bar;
}

LoftShape Opened(LoftShape shape) {
  shape.closed = false;
  return shape;
}

TEST(ShapeOperations, MakeClosedSolidsThatFaceOutwardsAlsoInAMirror) {
  const Curve ell = Polygon({{0, 0, 0}, {0, 2, 0}, {1, 2, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}});
  const struct {
    std::string name;
    Mesh mesh;
    float volume;
  } solids[] = {
      {"box", RoundedBox({1, 2, 3}, 0), 6},
      {"rounded box", RoundedBox({1, 2, 3}, 0.1F), 5.94F},
      {"lathe", Lathe(Polygon({{0, 2, 0}, {1, 2, 0}, {1, 0, 0}, {0, 0, 0}}, false), 64), 2 * kPi},
      {"sweep along its own side",
       Sweep({Polygon({{0, 0, 0}, {4, 0, 0}}, false), Superellipse(64), {{1, 0.5F}}}), 2 * kPi},
      {"loft", Loft(Bar(false)), 6},
      {"loft of open sections", Loft(Opened(Bar(false))), 6},
      {"symmetric loft", Loft(Bar(true)), 6},
      {"concave extrusion", Extrude(ell, {.depth = 2, .cell = 0.3F}), 6},
      {"panel", Panel(ell, {0, 0, -1}, 0, {.depth = 1, .cell = 0.3F}), 3},
  };
  for (auto [name, mesh, volume] : solids) {
    // A mirror reverses the sense of every triangle. Transform has to turn them round again, or
    // Volume would be negative on the second pass.
    for (int reflections = 0; reflections < 2; ++reflections) {
      EXPECT_NEAR(Volume(mesh), volume, 0.01F * volume) << name;
      EXPECT_TRUE(IsWatertight(mesh)) << name;
      EXPECT_TRUE(NormalsFollowFaces(mesh)) << name;
      mesh.Transform(MirrorX());
    }
  }
}

TEST(ShapeOperations, TheCellThatClosesARingIsWhole) {
  for (const bool symmetric : {false, true}) {
    LoftShape bar = Bar(symmetric);
    bar.caps = false;
    bar.creases = {1, 2};
    const int last = symmetric ? 2 : 3;
    const Mesh cell = Loft(bar, [&](int, int point) { return point == last; });
    // The plain ring closes with one span, from point 3 back to 0. The symmetric one closes with
    // two: from point 2 to 3, and its mirror image.
    const int spans = symmetric ? 2 : 1;
    EXPECT_EQ(cell.triangles.size(), 2 * spans * bar.steps_along * bar.steps_across);
  }
}

TEST(ShapeOperations, ADecalFollowsItsTargetAndMayNotOverhang) {
  const Mesh cone = Lathe(Polygon({{2, 0, 0}, {0, 2, 0}}, false), 64);
  const Mesh decal =
      Decal(Polygon({{0.5F, 0, 0}, {1.5F, 0, 0}, {1, 1, 0}}), cone, 0.1F, {.cell = 0.2F});
  for (const Vertex& vertex : decal.vertices) {
    const float above = vertex.position.z - (2 - glm::length(Vec2{vertex.position}));
    // The cone falls at 45 degrees, so a gap of 0.1 square to it is 0.1 * sqrt(2), about 0.141,
    // along z. The decal below reaches x = 3, beyond the cone's radius of 2.
    EXPECT_NEAR(above, 0.1F * std::sqrt(2.F), 0.01F);
  }
  EXPECT_THROW(Decal(Polygon({{0, 0, 0}, {3, 0, 0}, {1, 1, 0}}), cone, 0.1F, {}),
               std::runtime_error);
}

}  // namespace
}  // namespace motorhum::shapes
