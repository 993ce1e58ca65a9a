/*
 * Fills closed outlines with triangles and gives them thickness. Extrude, Panel and Decal each
 * clean the outline with Border, triangulate it flat in x and y, set the height and normal of
 * every face vertex, and hand the face to Thicken. Thicken takes the first vertices of the face to
 * be the border, in order, so this numbering must survive all steps in between. Panel works in a
 * frame of its own, with z along its normal, and turns the result back at the end.
 */
#include "assets/shapes/panel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "assets/shapes/ray_caster.h"
#include "assets/shapes/triangulate.h"

namespace motorhum::shapes {
namespace {

// The cosine of about 41 degrees.
constexpr float kSharpCosine = 0.75F;  // an outline that bends more than this has a crease

// Points towards whoever sees the outline run anticlockwise.
Vec3 AreaNormal(const std::vector<Vec3>& outline) {
  // Sums the cross products of a fan from the first point. Parts of a concave outline that wind
  // the other way cancel out, and the outline need not be quite flat.
  Vec3 sum{0};
  for (std::size_t i = 2; i < outline.size(); ++i) {
    sum += glm::cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
  }
  return Unit(sum);
}

// The outline anticlockwise about z, without doubled points, and with no edge longer than `cell`.
std::vector<Vec3> Border(const std::vector<Vec3>& outline, float cell) {
  std::vector<Vec3> border;
  Vec3 from = outline.back();
  for (const Vec3& to : outline) {
    const float length = glm::distance(from, to);
    // Each edge adds its start but not its end, so corners appear once, and an edge without length
    // adds nothing. An edge of 2.5 with a cell of 1 gets 3 pieces, starting at 0, 1/3 and 2/3.
    const int pieces = length == 0 ? 0 : (cell > 0 ? int(std::ceil(length / cell)) : 1);
    for (int i = 0; i < pieces; ++i) border.push_back(glm::mix(from, to, float(i) / float(pieces)));
    from = to;
  }
  if (border.size() < 3) throw std::runtime_error("an outline needs three points");
  if (AreaNormal(border).z < 0) std::ranges::reverse(border);
  return border;
}

std::vector<Vec2> Flat(const std::vector<Vec3>& points) { return {points.begin(), points.end()}; }

// The outward normals of the edges before and after point `i`.
std::pair<Vec3, Vec3> EdgeNormals(const std::vector<Vec3>& border, std::size_t i) {
  // A quarter turn clockwise points outwards only because the border runs anticlockwise: the edge
  // (1, 0) along the bottom gives (0, -1).
  const Vec3 in = border[i] - border[(i + border.size() - 1) % border.size()];
  const Vec3 out = border[(i + 1) % border.size()] - border[i];
  return {Unit({in.y, -in.x, 0}), Unit({out.y, -out.x, 0})};
}

// The height field that bends least while passing through given points.
class ThinPlate {
 public:
  // Solves for one weight per point plus a plane 1, x, y, hence three extra rows, whose right-hand
  // sides stay zero. The points must differ in x and y and not all lie on one line, or the system
  // has no single solution. The work grows with the cube of their number.
  explicit ThinPlate(std::vector<Vec3> points) : points_(std::move(points)) {
    const std::size_t size = points_.size() + 3;
    std::vector<std::vector<double>> rows(size, std::vector<double>(size + 1));
    for (std::size_t i = 0; i < points_.size(); ++i) {
      rows[i] = Basis(points_[i]);
      for (std::size_t j = points_.size(); j < size; ++j) rows[j][i] = rows[i][j];
      rows[i].push_back(points_[i].z);
    }
    for (std::size_t i = 0; i < size; ++i) {
      // Picking the largest pivot is essential: a point's distance to itself is zero, so the
      // diagonal starts out with zeros.
      std::swap(rows[i], *std::ranges::max_element(rows.begin() + std::ptrdiff_t(i), rows.end(), {},
                                                   [i](auto& row) { return std::abs(row[i]); }));
      for (std::size_t other = 0; other < size; ++other) {
        // Clears the column above the pivot as well as below it, so each weight is a single
        // division at the end.
        const double factor = other == i ? 0 : rows[other][i] / rows[i][i];
        for (std::size_t j = i; j <= size; ++j) rows[other][j] -= factor * rows[i][j];
      }
    }
    for (std::size_t i = 0; i < size; ++i) weights_.push_back(rows[i][size] / rows[i][i]);
  }

  float Height(const Vec2& at) const {
    const std::vector<double> basis = Basis(at);
    double height = 0;
    for (std::size_t i = 0; i < basis.size(); ++i) height += basis[i] * weights_[i];
    return static_cast<float>(height);
  }

  Vec3 Normal(const Vec2& at, float step) const {
    // Height lost over two steps, set against 2 * step, gives the normal without dividing. A slope
    // of 0.5 along x with a step of 1 gives (-1, 0, 2) before scaling.
    const auto fall = [&](const Vec2& by) { return Height(at - by) - Height(at + by); };
    return Unit({fall({step, 0}), fall({0, step}), 2 * step});
  }

 private:
  std::vector<double> Basis(const glm::dvec2& at) const {
    std::vector<double> basis;
    basis.reserve(points_.size() + 4);
    for (const Vec3& point : points_) {
      const glm::dvec2 offset = at - glm::dvec2{point};
      const double squared = glm::dot(offset, offset);
      // The term tends to zero at the point itself, where the logarithm would be infinite.
      basis.push_back(squared > 0 ? squared * std::log(squared) : 0);
    }
    basis.insert(basis.end(), {1, at.x, at.y});
    return basis;
  }

  std::vector<Vec3> points_;
  std::vector<double> weights_;
};

// Gives a face its bevel, its sides and, if wanted, its back. The face's first `count` vertices
// are its border. The bevel grows outwards, which unlike shrinking cannot fold the face over.
Mesh Thicken(const Mesh& face, std::size_t count, const PanelStyle& style, bool with_back) {
  Mesh solid = face;
  if (style.depth <= 0) return solid;
  Mesh back = face;
  for (Vertex& vertex : back.vertices) vertex.position.z -= style.depth;
  back.Flip();
  if (with_back) solid.Append(back);

  std::vector<Vec3> border(count);
  for (std::size_t i = 0; i < count; ++i) border[i] = face.vertices[i].position;
  // Every border edge gets two columns of its own. At a sharp corner the two keep the normals of
  // their edges and leave a crease; at a gentle one both take the normal in between.
  const auto add_column = [&](std::size_t i, bool leaving) {
    const auto [before, after] = EdgeNormals(border, i);
    const Vec3 between = Unit(before + after);
    const Vec3 normal = glm::dot(before, after) > kSharpCosine ? between : leaving ? after : before;
    // Lengthens the step at a corner so that the bevel stays equally wide along both edges: 1.41
    // times the bevel at a right angle. The lower limit of 0.5 stops it at twice the bevel on very
    // sharp corners.
    const Vec3 out = between * (style.bevel / std::max(glm::dot(between, after), 0.5F));
    // At most half the depth, so that the front and back bevels cannot pass each other.
    const Vec3 drop{0, 0, std::min(style.bevel, style.depth / 2)};
    const std::uint32_t first = solid.Add(face.vertices[i]);
    solid.Add({border[i] + out - drop, normal});
    // Without a back the side runs straight down to the full depth. The fourth vertex is then used
    // by no band and goes in DropUnusedVertices.
    solid.Add({back.vertices[i].position + out + (with_back ? drop : Vec3{0}), normal});
    solid.Add(back.vertices[i]);
    return first;
  };
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t left = add_column(i, true);
    const std::uint32_t right = add_column((i + 1) % count, false);
    for (std::uint32_t band = 0; band < (with_back ? 3U : 2U); ++band) {
      solid.AddQuad(left + band, left + band + 1, right + band + 1, right + band);
    }
  }
  solid.DropUnusedVertices();
  return solid;
}

}  // namespace

Mesh Extrude(const Curve& outline, const PanelStyle& style) {
  const std::vector<Vec3> border = Border(Positions(outline), style.cell);
  Mesh face = Triangulate(Flat(border), style.cell);
  for (Vertex& vertex : face.vertices) {
    // Thicken builds downwards from the face, so starting at half the depth centres the solid on z
    // = 0.
    vertex.position.z = style.depth / 2;
    vertex.normal = {0, 0, 1};
    vertex.uv = vertex.position;
  }
  return Thicken(face, border.size(), style, true);
}

Mesh Panel(const Curve& outline, const Vec3& facing, float crown, const PanelStyle& style) {
  std::vector<Vec3> points = Positions(outline);
  Vec3 normal = AreaNormal(points);
  if (glm::dot(normal, facing) < 0) normal = -normal;
  // The helper axis changes when the normal lies close to y, where the cross product would nearly
  // vanish.
  const Vec3 across =
      Unit(glm::cross(std::abs(normal.y) < 0.9F ? Vec3{0, 1, 0} : Vec3{0, 0, 1}, normal));
  const glm::mat3 plane{across, glm::cross(normal, across), normal};
  // A vector times an orthonormal matrix is the inverse rotation, so this goes into the panel's
  // frame and the Transform at the end comes back out.
  for (Vec3& point : points) point = point * plane;

  std::vector<Vec3> pins = Border(points, style.cell);
  // Taken before the crown's pin is added, so that `border` holds the outline alone.
  const std::vector<Vec2> border = Flat(pins);
  Mesh face = Triangulate(border, style.cell);
  const Vec2 middle = std::ranges::max(face.vertices, {}, [&](const Vertex& vertex) {
                        return DistanceToOutline(border, vertex.position);
                      }).position;
  // Without a vertex inside the border there is nothing to raise, and the crown has no effect.
  if (crown != 0 && face.vertices.size() > border.size()) {
    // A first plate through the border alone tells how high the middle lies already, and the crown
    // is added to that. The second plate then passes through the border and the raised pin.
    pins.emplace_back(middle, ThinPlate{pins}.Height(middle) + crown);
  }
  const ThinPlate plate{pins};
  // Slopes taken over a whole cell keep reflections from rippling where the border is pinned.
  const float step = std::max(style.cell, glm::distance(border[0], border[1]));
  for (Vertex& vertex : face.vertices) {
    vertex.position.z = plate.Height(vertex.position);
    vertex.normal = plate.Normal(vertex.position, step);
  }
  Mesh panel = Thicken(face, border.size(), style, true);
  panel.Transform(Mat4{plane});
  return panel;
}

Mesh Decal(const Curve& outline, const Mesh& target, float lift, const PanelStyle& style) {
  if (target.vertices.empty()) throw std::runtime_error("a decal needs a part to lie on");
  const auto [lowest, highest] =
      std::ranges::minmax(target.vertices, {}, [](const Vertex& v) { return v.position.z; });
  // Rays start 1 above the target and reach 1 below it, so its highest and lowest points are not
  // missed. A target from z = 0 to 2 is searched from 3 down to -1.
  const float above = highest.position.z + 1;
  const RayCaster caster{target};

  const std::vector<Vec3> border = Border(Positions(outline), style.cell);
  Mesh face = Triangulate(Flat(border), style.cell);
  // Only vertices are dropped on to the target, so `cell` sets how closely the decal follows a
  // curve. One vertex without a hit rejects the whole decal.
  for (Vertex& vertex : face.vertices) {
    vertex.position.z = above;
    const auto hit = caster.Cast(vertex.position, {0, 0, -1}, above - lowest.position.z + 1);
    if (!hit) {
      throw std::runtime_error("a decal overhangs at " + std::to_string(vertex.position.x) + ", " +
                               std::to_string(vertex.position.y));
    }
    vertex.position.z -= hit->distance;
    // The normal is turned upwards whichever way the triangle faces, so that the lift goes away
    // from the surface on the side the ray came from.
    vertex.normal = hit->normal.z < 0 ? -hit->normal : hit->normal;
    vertex.position += vertex.normal * lift;
  }
  return Thicken(face, border.size(), style, false);
}

}  // namespace motorhum::shapes
