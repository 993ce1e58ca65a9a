/*
 * Turns shape descriptions into rows of points and has Skin make triangles and normals of them.
 * Loft, Sweep and Lathe differ mainly in how they place the rows; where they add caps, they do so
 * before FaceOutwards, so that the mesh is turned as a whole. RoundedBox replaces the averaged
 * normals with computed ones. Lining is the exception: it starts from a finished mesh and finds
 * the sheet's free edges by its triangles.
 */
#include "assets/shapes/operations.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <stdexcept>
#include <utility>

namespace motorhum::shapes {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// Closes the hole that a row of a skin leaves. `last` tells which end of the skin it is.
void AddCap(const std::vector<Vec3>& ring, bool last, Mesh& mesh) {
  // The cap is built apart from the skin and shares no vertices with it, so SmoothNormals cannot
  // round off the edge between them. The hub is added last, which makes its index equal to the
  // number of ring points.
  Mesh cap;
  Vec3 middle{0};
  for (const Vec3& point : ring) {
    cap.Add({point});
    middle += point / float(ring.size());
  }
  const std::uint32_t hub = cap.Add({middle});
  for (std::uint32_t i = 0; i < hub; ++i) cap.AddTriangle(hub, i, (i + 1) % hub);
  cap.SmoothNormals();
  if (!last) cap.Flip();
  mesh.Append(cap);
}

void AddCaps(const Grid& grid, Mesh& mesh) {
  AddCap(grid.front(), false, mesh);
  AddCap(grid.back(), true, mesh);
}

// Joins the two free edges of a skin whose rows are not rings.
void AddUnderside(const Grid& grid, Mesh& mesh) {
  Grid edges;
  // Each row runs from the skin's last column back to its first, so the strip carries on round the
  // solid and faces away from the skin.
  for (const auto& row : grid) edges.push_back({row.back(), row.front()});
  mesh.Append(Skin(edges));
}

bool Contains(const std::vector<int>& list, std::size_t index) {
  return std::ranges::find(list, static_cast<int>(index)) != list.end();
}

// The test is exact and covers every section: a single one that ends off x = 0 makes the whole
// loft open.
bool EndsOnTheMirror(const LoftShape& shape) {
  return std::ranges::all_of(shape.sections, [](const auto& half) { return half.back().x == 0; });
}

// A symmetric section runs out along its own points and back along their reflections, so that it
// is smooth across the mirror. Its `knot` values count from the mirror on both sides.
Curve SampleSection(const LoftShape& shape, const std::vector<Vec3>& points, bool ring) {
  std::vector<Knot> knots;
  knots.reserve(2 * points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    knots.push_back({points[i], Contains(shape.creases, i)});
  }
  if (!shape.symmetric) return Spline(knots, shape.steps_across, ring);

  // The point on the mirror is not repeated, nor is the end point of a ring, which lies on the
  // mirror too. Three points give five knots when open and four as a ring.
  const std::size_t reflected = points.size() - (ring ? 2 : 1);
  for (std::size_t i = 1; i <= reflected; ++i) {
    // Each insertion at the front shifts the given points by one, so after i - 1 of them point i
    // is at 2 * i - 1.
    Knot knot = knots[2 * i - 1];
    knot.position.x = -knot.position.x;
    knots.insert(knots.begin(), knot);
  }
  Curve curve = Spline(knots, shape.steps_across, ring);
  const auto last = float(points.size() - 1);
  for (CurvePoint& point : curve) {
    // Measures from the mirror, then folds back what lies beyond the last point on a ring's
    // closing span. With three points as a ring, `reflected` is 1 and `last` is 2, so 3.5 becomes
    // 2.5 and then 1.5. A cell filter thus treats both halves alike.
    point.knot = last - std::abs(last - std::abs(point.knot - float(reflected)));
  }
  return curve;
}

// The section and the point that a triangle of a loft's skin follows.
glm::ivec2 CellOf(const Triangle& triangle, const Curve& along, const Curve& across) {
  Vec2 low{std::numeric_limits<float>::max()};
  Vec2 high{0};
  for (const std::uint32_t index : triangle) {
    const Vec2 knots{along[index / across.size()].knot, across[index % across.size()].knot};
    low = glm::min(low, knots);
    high = glm::max(high, knots);
  }
  // A triangle normally stays within one span between knots. One that joins the last column to the
  // first may have knots such as 3.75 and 0, and belongs to the last cell, 3, not to cell 0. The
  // conversion to integers drops the fraction.
  const bool closes_the_ring = high.y - low.y > 1;
  return {low.x, closes_the_ring ? high.y : low.y};
}

// Knots outside the list take the nearest end's size, so one entry serves a whole path, but the
// list must not be empty. Knot 1.25 mixes three quarters of entry 1 with a quarter of entry 2.
Vec2 SizeAt(const std::vector<Vec2>& sizes, float knot) {
  const float at = std::clamp(knot, 0.F, float(sizes.size() - 1));
  const auto before = static_cast<std::size_t>(at);
  return glm::mix(sizes[before], sizes[std::min(before + 1, sizes.size() - 1)], at - float(before));
}

// The direction from point `i` to the nearest one that differs from it, going by `step`.
Vec3 Heading(const Curve& path, int i, int step, bool closed) {
  // Doubled points are stepped over, since they give no direction. The result is zero past the end
  // of an open path or when no point differs. The indices are signed because j goes below zero on
  // the way back.
  const int count = static_cast<int>(path.size());
  for (int j = i + step; std::abs(j - i) < count; j += step) {
    if (!closed && (j < 0 || j >= count)) break;
    const Vec3 offset = path[(j + count) % count].position - path[i].position;
    if (offset != Vec3{0}) return Unit(offset);
  }
  return Vec3{0};
}

}  // namespace

// Needs at least two rows and two columns, because the texture coordinates divide by one less than
// each count. Doubled grid points become separate vertices, which keeps SmoothNormals from
// averaging across them.
Mesh Skin(const Grid& grid, bool wrap_columns, bool wrap_rows) {
  const auto rows = static_cast<std::uint32_t>(grid.size());
  const auto columns = static_cast<std::uint32_t>(grid.front().size());
  Mesh mesh;
  for (std::uint32_t row = 0; row < rows; ++row) {
    for (std::uint32_t column = 0; column < columns; ++column) {
      mesh.Add(
          {.position = grid[row][column], .uv = Vec2{column, row} / Vec2{columns - 1, rows - 1}});
    }
  }
  for (std::uint32_t row = 0; row + (wrap_rows ? 0 : 1) < rows; ++row) {
    const std::uint32_t low = row * columns;
    // On the last row of a wrapped grid this comes back to row 0.
    const std::uint32_t high = (row + 1) % rows * columns;
    for (std::uint32_t left = 0; left + (wrap_columns ? 0 : 1) < columns; ++left) {
      const std::uint32_t right = (left + 1) % columns;
      mesh.AddQuad(low + left, low + right, high + right, high + left);
    }
  }
  mesh.SmoothNormals();
  return mesh;
}

Mesh Loft(const LoftShape& shape, const CellFilter& keep) {
  if (shape.sections.size() < 2) throw std::runtime_error("a loft needs two sections");
  for (const auto& points : shape.sections) {
    if (points.size() < 2 || points.size() != shape.sections.front().size()) {
      throw std::runtime_error("a loft's sections need equally many points, two or more");
    }
  }
  const bool ring = shape.symmetric ? EndsOnTheMirror(shape) : shape.closed;
  std::vector<Curve> sections;
  sections.reserve(shape.sections.size());
  for (const auto& points : shape.sections) sections.push_back(SampleSection(shape, points, ring));

  // All columns have to yield equally many samples, since they fill the same rows. CellOf later
  // reads the knots of the first section and of the last column as standing for the whole grid.
  const Curve& across = sections.front();
  Curve along;
  Grid grid;
  for (std::size_t column = 0; column < across.size(); ++column) {
    std::vector<Knot> knots;
    knots.reserve(sections.size());
    for (std::size_t i = 0; i < sections.size(); ++i) {
      knots.push_back({sections[i][column].position, Contains(shape.breaks, i)});
    }
    along = Spline(knots, shape.steps_along);
    grid.resize(along.size());
    for (std::size_t row = 0; row < along.size(); ++row) grid[row].push_back(along[row].position);
  }

  Mesh mesh = Skin(grid, ring);
  if (shape.caps) AddCaps(grid, mesh);
  if (shape.caps && !ring) AddUnderside(grid, mesh);
  // Turning and smoothing come before the filter, so a part cut out of a loft keeps the facing and
  // the edge normals of the whole surface.
  mesh.FaceOutwards();
  if (keep) {
    std::erase_if(mesh.triangles, [&](const Triangle& triangle) {
      // Caps and underside were appended after the skin's vertices, so their indices start at rows
      // times columns. They follow no cell of their own and stand or fall with cell (0, 0).
      // Vertices may be renumbered only after this test.
      const bool cap = triangle[0] >= along.size() * across.size();
      const glm::ivec2 cell = cap ? glm::ivec2{0} : CellOf(triangle, along, across);
      return !keep(cell.x, cell.y);
    });
  }
  mesh.DropUnusedVertices();
  return mesh;
}

Mesh Lining(const Mesh& sheet, float thickness) {
  Mesh outside = sheet;
  // No two faces meet at more than 180 degrees, so this joins all coinciding vertices without a
  // crease. The inside then cannot split open, and neighbouring triangles share indices, which the
  // search for edges relies on.
  outside.CreaseNormals(180);
  Mesh inside = outside;
  for (Vertex& vertex : inside.vertices) vertex.position -= vertex.normal * thickness;

  using Edge = std::pair<std::uint32_t, std::uint32_t>;
  std::set<Edge> edges;
  // Edges have a direction. Triangles {0, 1, 2} and {0, 2, 3} hold both 2-0 and 0-2, which cancel
  // as an inner edge; the other four have no opposite and form the rim.
  for (const auto& [a, b, c] : outside.triangles) edges.insert({{a, b}, {b, c}, {c, a}});
  Mesh rim;
  for (const auto& [from, to] : edges) {
    if (edges.contains({to, from})) continue;
    // The rim runs against the sheet's own edge, as a neighbouring face would, so that it winds
    // the same way. The outer sheet itself is not part of the result.
    const std::uint32_t first = rim.Add(outside.vertices[to]);
    rim.Add(outside.vertices[from]);
    rim.Add(inside.vertices[from]);
    rim.Add(inside.vertices[to]);
    rim.AddQuad(first, first + 1, first + 2, first + 3);
  }
  rim.CreaseNormals(40);
  inside.Flip();
  inside.Append(rim);
  return inside;
}

Mesh Sweep(const SweepShape& shape) {
  Grid grid;
  Vec3 side = shape.side;
  for (int i = 0; i < static_cast<int>(shape.path.size()); ++i) {
    // Subtracting the backward heading from the forward one gives the direction midway through a
    // bend. At an open end one of them is zero and the other decides alone.
    const Vec3 ahead =
        Unit(Heading(shape.path, i, 1, shape.closed) - Heading(shape.path, i, -1, shape.closed));
    // A side almost parallel to the path would vanish in the projection below, so its components
    // are rotated to get another: {1, 0, 0} becomes {0, 0, 1}. Otherwise `side` carries over from
    // ring to ring, which prevents twisting.
    if (std::abs(glm::dot(Unit(side), ahead)) > 0.999F) side = Vec3{side.y, side.z, side.x};
    side = Unit(side - ahead * glm::dot(side, ahead));
    const Vec3 up = glm::cross(ahead, side);
    const Vec2 size = SizeAt(shape.sizes, shape.path[i].knot);
    std::vector<Vec3>& ring = grid.emplace_back();
    for (const CurvePoint& point : shape.section) {
      ring.push_back(shape.path[i].position + side * (point.position.x * size.x) +
                     up * (point.position.y * size.y));
    }
  }
  Mesh mesh = Skin(grid, true, shape.closed);
  if (!shape.closed) AddCaps(grid, mesh);
  mesh.FaceOutwards();
  return mesh;
}

Curve Superellipse(int sides, float squareness) {
  const auto bulge = [&](float v) {
    // The power is taken of the absolute value because a negative base with a fractional exponent
    // gives no number. At squareness 4 the exponent is 0.5 and takes 0.707 to 0.841.
    return std::copysign(std::pow(std::abs(v), 2 / squareness), v);
  };
  Curve section;
  for (int i = 0; i < sides; ++i) {
    // The half step puts four sides at 45, 135, 225 and 315 degrees, a square with its edges along
    // the axes.
    const float angle = kTurn * (float(i) + 0.5F) / float(sides);
    section.push_back({{bulge(std::cos(angle)), bulge(std::sin(angle)), 0}, float(i)});
  }
  return section;
}

Mesh Lathe(const Curve& profile, int sides, float from_degrees, float to_degrees) {
  const bool whole = to_degrees - from_degrees >= 360;
  Grid grid;
  for (const CurvePoint& point : profile) {
    std::vector<Vec3>& ring = grid.emplace_back();
    // A part turn needs one more column for its end angle: 8 sides over 180 degrees take 9
    // columns, 22.5 degrees apart. A whole turn wraps instead.
    for (int i = 0; i < sides + (whole ? 0 : 1); ++i) {
      const float angle = glm::radians(glm::mix(from_degrees, to_degrees, float(i) / float(sides)));
      ring.emplace_back(Vec2{std::cos(angle), std::sin(angle)} * point.position.x,
                        point.position.y);
    }
  }
  Mesh mesh = Skin(grid, whole);
  mesh.FaceOutwards();
  return mesh;
}

Mesh RoundedBox(const Vec3& size, float radius) {
  // An eighth of a sphere at each corner, with exact normals so that the faces shade flat.
  constexpr int kSteps = 2;
  // A radius above half the smallest side would turn `inner` negative and the corners inside out.
  radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
  const Vec3 inner = size / 2.F - radius;
  const auto angle = [](int i) {
    // Indices 0 to 5 give 0, 45, 90, 90, 135 and 180 degrees. The two at 90 belong to different
    // corners, and the gap between them becomes a flat face.
    const int step = i - i / (kSteps + 1);  // each quarter starts at the angle where the last ended
    return kTurn / 4 * float(step) / kSteps;
  };
  Grid grid;
  std::vector<Vec3> normals;
  for (int row = 0; row < 2 * (kSteps + 1); ++row) {
    std::vector<Vec3>& ring = grid.emplace_back();
    const bool pole = row == 0 || row == 2 * kSteps + 1;
    const float reach = pole ? 0 : std::sin(angle(row));
    for (int column = 0; column < 4 * (kSteps + 1); ++column) {
      const int quarter = column / (kSteps + 1);
      const Vec3 corner{quarter % 3 == 0 ? 1 : -1, quarter < 2 ? 1 : -1, row > kSteps ? 1 : -1};
      normals.emplace_back(reach * std::cos(angle(column)), reach * std::sin(angle(column)),
                           -std::cos(angle(row)));
      ring.push_back(corner * inner + normals.back() * radius);
    }
  }
  Mesh mesh = Skin(grid, true);
  // Skin numbers its vertices row by row, the order in which the normals were collected.
  for (std::size_t i = 0; i < normals.size(); ++i) mesh.vertices[i].normal = normals[i];
  constexpr std::uint32_t kQuarter = kSteps + 1;
  const auto top = static_cast<std::uint32_t>(normals.size()) - 4 * kQuarter;
  // The pole rows shrink to one point per corner, leaving the bottom and top open. These quads
  // close them, with the bottom in reverse order so that it faces down.
  mesh.AddQuad(3 * kQuarter, 2 * kQuarter, kQuarter, 0);
  mesh.AddQuad(top, top + kQuarter, top + 2 * kQuarter, top + 3 * kQuarter);
  // Without a radius the rounded strips have no area, and the sphere's normals would shade the
  // flat faces as if they were curved.
  if (radius <= 0) mesh.CreaseNormals(30);
  return mesh;
}

}  // namespace motorhum::shapes
