/*
 * Keeps a surface as a list of separate facets and cuts it with stencils. Cut and Copy pick out
 * the facets that a stencil reaches, and Divide splits those along the outline's edges and sorts
 * the pieces by their middles. Walls later finds the rim again by measuring which sides lie on the
 * outline, so it must run before the piece is moved. The methods that reshape or repaint work in
 * place and return the shell itself, so calls can be chained.
 */
#include "assets/shapes/car/shell.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "assets/shapes/curve.h"

namespace motorhum::shapes {
namespace {

constexpr float kOnLine = 1e-5F;
constexpr float kNoArea = 1e-9F;

// Along the facet's normal, and as long as its area is large.
Vec3 AreaOf(const Facet& facet) {
  Vec3 sum{0};
  const Vec3 first = facet.points.front().position;
  for (size_t i = 2; i < facet.points.size(); ++i) {
    sum += glm::cross(facet.points[i - 1].position - first, facet.points[i].position - first);
  }
  return sum / 2.F;
}

ShellPoint Mix(const ShellPoint& a, const ShellPoint& b, float t) {
  // Written as a start plus a difference, so that a coordinate shared by both ends comes out
  // unchanged. Later tests for an x of exactly 0 rely on this.
  return {a.position + (b.position - a.position) * t, glm::mix(a.normal, b.normal, t),
          glm::mix(a.light, b.light, t)};
}

ShellPoint MiddleOf(const Facet& facet) {
  ShellPoint sum;
  for (const ShellPoint& point : facet.points) {
    sum.position += point.position;
    sum.normal += point.normal;
  }
  const auto count = static_cast<float>(facet.points.size());
  return {sum.position / count, sum.normal / count};
}

bool InReach(const Facet& facet, const Stencil& stencil) {
  if (!stencil.only_on.empty() && facet.material != stencil.only_on) return false;
  Box2 box;
  for (const ShellPoint& point : facet.points) box.Include(Project(stencil.view, point.position));
  if (!box.Overlaps(stencil.outline.bounds())) return false;
  // A wing's crest leans a little towards the centre line, yet belongs to the side.
  const float least_facing = stencil.view == View::kSide ? -0.5F : 0.01F;
  // The middle decides for the whole facet: one that straddles the horizon is taken or left as a
  // whole, not cut there.
  const ShellPoint middle = MiddleOf(facet);
  const Vec3 towards = TowardsViewer(stencil.view);
  return glm::dot(middle.normal, towards) > least_facing &&
         glm::dot(middle.position, towards) > stencil.horizon;
}

// If the edge runs through the facet, leaves one side in `facet` and returns the other.
std::optional<Facet> Split(Facet& facet, View view, const Outline::Edge& edge) {
  const auto offset = [&](const ShellPoint& point) {
    const float distance = edge.Locate(Project(view, point.position)).y;
    // Points this close count as on the line, so that a facet already cut along an edge is not cut
    // again into slivers.
    return std::abs(distance) < kOnLine ? 0 : distance;
  };
  const auto& points = facet.points;
  if (std::ranges::none_of(points, [&](const auto& point) { return offset(point) > 0; }) ||
      std::ranges::none_of(points, [&](const auto& point) { return offset(point) < 0; })) {
    return std::nullopt;
  }

  // Walks round the facet once. Points on the line go to both sides, so the two halves share their
  // new border exactly.
  std::vector<ShellPoint> left, right;
  float first = std::numeric_limits<float>::max(), last = -first;
  const auto share = [&](const ShellPoint& point) {
    left.push_back(point);
    right.push_back(point);
    const float along = edge.Locate(Project(view, point.position)).x;
    first = std::min(first, along);
    last = std::max(last, along);
  };
  for (size_t i = 0; i < points.size(); ++i) {
    const ShellPoint& a = points[i];
    const ShellPoint& b = points[(i + 1) % points.size()];
    if (offset(a) == 0) {
      share(a);
      continue;
    }
    (offset(a) > 0 ? left : right).push_back(a);
    if (offset(a) * offset(b) < 0) {
      // Offsets of 0.03 and -0.01 put the crossing at 0.03 / 0.04, three quarters of the way from
      // a to b.
      share(Mix(a, b, offset(a) / (offset(a) - offset(b))));
    }
  }
  // The line is endless but the edge is not. Where the crossing lies wholly before or past the
  // edge, the facet stays whole; it has not been touched up to here.
  if (last < kOnLine || first > edge.length() - kOnLine) return std::nullopt;
  facet.points = std::move(left);
  return Facet{std::move(right), facet.material};
}

// Sorts the facet's pieces into those under the stencil and the rest.
void Divide(const Facet& facet, const Stencil& stencil, Shell& inside, Shell& outside) {
  std::vector<Facet> pieces{facet};
  for (const Outline::Edge& edge : stencil.outline.edges()) {
    // The count is taken beforehand, because pieces added in this round have just been cut along
    // this very edge.
    for (size_t i = 0, count = pieces.size(); i < count; ++i) {
      if (auto other = Split(pieces[i], stencil.view, edge)) pieces.push_back(std::move(*other));
    }
  }
  for (Facet& piece : pieces) {
    // With the cuts made, no edge should still run through a piece, so its middle can answer for
    // all of it.
    const Vec2 middle = Project(stencil.view, MiddleOf(piece).position);
    (stencil.outline.Contains(middle) ? inside : outside).Add(std::move(piece));
  }
}

// The normals follow the smooth surface, for the facets' own edges zigzag a little.
Facet WallOn(const ShellPoint& a, const ShellPoint& b, const Shell::Move& move,
             const std::string& material) {
  // The side from a to b runs anticlockwise round the piece, so this order makes the wall face
  // into a hollow, and outwards from a bulge.
  Facet wall{{a, b, move(b), move(a)}, material};
  const Vec3 run = Unit(b.position - a.position);
  const Vec3 drop =
      Unit(wall.points[2].position - b.position + wall.points[3].position - a.position);
  for (ShellPoint& point : wall.points) {
    const Vec3 flat = glm::cross(run, drop);
    const Vec3 smooth = glm::cross(run - point.normal * glm::dot(run, point.normal), drop);
    // The smooth normal is used while it is within 60 degrees of the flat one. If it vanishes,
    // Unit leaves it zero, the product is 0 and the flat one is taken.
    point.normal = Unit(glm::dot(Unit(flat), Unit(smooth)) > 0.5F ? smooth : flat);
  }
  return wall;
}

}  // namespace

void Shell::Add(Facet facet) {
  if (glm::length(AreaOf(facet)) > kNoArea) facets_.push_back(std::move(facet));
}

void Shell::Add(const Shell& other) {
  // The other shell must not be this one, for a vector cannot insert a range of its own elements.
  // AddMirrorImage passes a copy.
  facets_.insert(facets_.end(), other.facets_.begin(), other.facets_.end());
}

void Shell::AddFlat(const std::vector<Vec3>& corners, const std::string& material) {
  Facet facet{{}, material};
  for (const Vec3 corner : corners) facet.points.push_back({corner});
  // Corners that enclose no area give no usable normal, but Add then drops the facet. There must
  // be at least one corner.
  const Vec3 normal = glm::normalize(AreaOf(facet));
  for (ShellPoint& point : facet.points) point.normal = normal;
  Add(std::move(facet));
}

void Shell::AddGrid(const std::vector<std::vector<ShellPoint>>& rows, const std::string& material) {
  for (size_t row = 1; row < rows.size(); ++row) {
    const auto& below = rows[row - 1];
    const auto& above = rows[row];
    // Each cell becomes two triangles, since its four corners need not lie in one plane. A row
    // needs at least as many points as the one below; where points coincide, Add drops the empty
    // triangle.
    for (size_t i = 1; i < below.size(); ++i) {
      Add({{below[i - 1], below[i], above[i]}, material});
      Add({{below[i - 1], above[i], above[i - 1]}, material});
    }
  }
}

Shell Shell::Cut(const Stencil& stencil) {
  Shell inside;
  // The list is emptied first, so that Divide can put the outside pieces back into this shell
  // while the old facets are still being read.
  for (Facet& facet : std::exchange(facets_, {})) {
    if (InReach(facet, stencil)) {
      Divide(facet, stencil, inside, *this);
    } else {
      facets_.push_back(std::move(facet));
    }
  }
  return inside;
}

Shell Shell::Copy(const Stencil& stencil) const {
  Shell inside, outside;
  for (const Facet& facet : facets_) {
    if (InReach(facet, stencil)) Divide(facet, stencil, inside, outside);
  }
  return inside;
}

Shell Shell::Walls(const Stencil& stencil, const Move& move, const std::string& material) const {
  Shell walls;
  for (const Facet& facet : facets_) {
    for (size_t i = 0; i < facet.points.size(); ++i) {
      const ShellPoint& a = facet.points[i];
      const ShellPoint& b = facet.points[(i + 1) % facet.points.size()];
      for (const Outline::Edge& edge : stencil.outline.edges()) {
        const Vec2 from = edge.Locate(Project(stencil.view, a.position));
        const Vec2 to = edge.Locate(Project(stencil.view, b.position));
        // Twice the tolerance of Split, to allow for rounding at the cut. A side with no extent
        // along the edge is skipped, as the division below would fail.
        if (std::max(std::abs(from.y), std::abs(to.y)) > 2 * kOnLine || from.x == to.x) continue;
        // At a hollow corner of the outline, a facet's side runs on beyond the edge.
        const auto within_edge = [&](float along) {
          // On an edge 0.3 long, a side running from 0.1 to 0.5 is kept up to (0.3 - 0.1) / 0.4,
          // its first half. A side wholly beyond the edge shrinks to a point, and Add drops its
          // wall.
          return Mix(a, b, (std::clamp(along, 0.F, edge.length()) - from.x) / (to.x - from.x));
        };
        walls.Add(WallOn(within_edge(from.x), within_edge(to.x), move, material));
      }
    }
  }
  return walls;
}

Shell& Shell::Apply(const Move& move) {
  for (Facet& facet : facets_) std::ranges::transform(facet.points, facet.points.begin(), move);
  return *this;
}

Shell& Shell::Lift(float distance) {
  return Apply([distance](ShellPoint point) {
    // The halves must still meet over a crease on the centre line.
    point.position += point.normal * distance * Vec3{point.position.x != 0, 1, 1};
    return point;
  });
}

Shell& Shell::Paint(const std::string& material) {
  for (Facet& facet : facets_) facet.material = material;
  return *this;
}

Shell& Shell::TurnInsideOut() {
  // The order of the points and the normals must turn together, or the two would disagree about
  // which side is outside.
  for (Facet& facet : facets_) std::ranges::reverse(facet.points);
  return Apply([](const ShellPoint& point) {
    return ShellPoint{point.position, -point.normal, point.light};
  });
}

Shell& Shell::AddMirrorImage() {
  constexpr Vec3 kFlip{-1, 1, 1};
  Shell image = *this;
  // Mirroring reverses the order of the points, so they are reversed beforehand to stay
  // anticlockwise. That also negates the normals, which the minus sign undoes: (0.6, 0.8, 0) ends
  // as (-0.6, 0.8, 0).
  image.TurnInsideOut().Apply([&](const ShellPoint& point) {
    return ShellPoint{point.position * kFlip, -point.normal * kFlip, point.light};
  });
  Add(image);
  return *this;
}

}  // namespace motorhum::shapes
