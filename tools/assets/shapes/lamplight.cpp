/*
 * Computes the light that falls on the vertices of a design's root and multiplies it into their
 * tints. The lamp surfaces are first cut into small emitters, gathered from all beams before any
 * surface is lit. A Baker per surface without glow then alternates HalveEdges, which picks edges
 * where blending between vertices would be visibly wrong, with Divide, which splits the triangles
 * there, until nothing is too coarse. Vertices and lights_ grow together and share their indices.
 */
#include "assets/shapes/lamplight.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "assets/shapes/curve.h"

namespace motorhum::shapes {
namespace {

// A triangle is as good as seen from its distance to the origin plus the camera's orbit.
constexpr float kOrbit = 8;
// The least height worth splitting grows with distance: 0.018 * 8 = 0.144 units at the origin,
// 0.018 * 20 = 0.36 at 12 units from it.
constexpr float kFinest = 0.018F;     // radians across
constexpr float kTolerance = 0.005F;  // of the brightness that the eye sees, from 0 to 1
constexpr float kLongestEmitter = 1.5F;

struct Emitter {
  Vec3 position;
  Vec3 facing;
  float area;
  Lamplight::Beam beam;
};

void AddEmitters(const Vec3& a, const Vec3& b, const Vec3& c, const Lamplight::Beam& beam,
                 std::vector<Emitter>& emitters) {
  // Turns the corners round until a to b is the longest side, which keeps the winding and so the
  // facing. The comparison is strict, so equal sides do not turn for ever.
  const float side = glm::distance(a, b);
  if (glm::distance(b, c) > side || glm::distance(c, a) > side) {
    AddEmitters(b, c, a, beam, emitters);
  } else if (side > kLongestEmitter) {
    // A right triangle with legs of 2 has a longest side of 2.83; halving gives 2, then 1.41, so
    // it ends as four emitters of area 0.5.
    AddEmitters(a, (a + b) / 2.F, c, beam, emitters);
    AddEmitters((a + b) / 2.F, b, c, beam, emitters);
  } else {
    const Vec3 face = glm::cross(b - a, c - a) / 2.F;
    emitters.push_back({(a + b + c) / 3.F, glm::normalize(face), glm::length(face), beam});
  }
}

using Edge = std::pair<std::uint32_t, std::uint32_t>;  // the lower vertex first

// Edge i runs between corner i and the next, which Divide relies on. With the lower vertex first,
// both triangles at an edge get the same key.
std::array<Edge, 3> EdgesOf(const Triangle& triangle) {
  const auto& [a, b, c] = triangle;
  return {std::minmax(a, b), std::minmax(b, c), std::minmax(c, a)};
}

class Baker {
 public:
  Baker(Mesh& mesh, const Vec3& albedo, const Vec3& ambient, const std::vector<Emitter>& emitters)
      : mesh_(mesh), albedo_(albedo), ambient_(ambient), emitters_(emitters) {}

  void Bake() {
    for (const Vertex& vertex : mesh_.vertices) lights_.push_back(LightAt(vertex));
    while (HalveEdges()) {
      for (const Triangle& triangle : std::exchange(mesh_.triangles, {})) Divide(triangle);
    }
    // The light goes into the tints last, since Between blends the unlit tints and IsTooCoarse
    // compares with them.
    for (std::size_t i = 0; i < lights_.size(); ++i) mesh_.vertices[i].tint *= lights_[i];
  }

 private:
  // Ambient light falls from full for a normal straight up to 0.3 of it straight down. Nothing is
  // tested for standing between lamp and vertex. The last line maps the brightest channel x to x /
  // sqrt(1 + x * x), so 1 becomes 0.71 and 3 becomes 0.95, and scales the others alike to keep the
  // hue.
  Vec3 LightAt(const Vertex& vertex) const {
    constexpr float kSoftness = 0.25F;  // keeps the wall right beside a lamp from burning out
    Vec3 light = ambient_ * (0.65F + 0.35F * vertex.normal.y);
    for (const Emitter& emitter : emitters_) {
      const Vec3 way = emitter.position - vertex.position;
      const float square = glm::dot(way, way) + kSoftness;
      const float received = glm::dot(vertex.normal, way) / std::sqrt(square);
      const float sent = -glm::dot(emitter.facing, way) / std::sqrt(square);
      // Skips lamps behind the surface and points behind the lamp; it also keeps a negative base
      // out of pow, which gives NaN for a fractional focus.
      if (received <= 0 || sent <= 0) continue;
      light += emitter.beam.radiance *
               (emitter.area * received * std::pow(sent, emitter.beam.focus) / square);
    }
    // A tint may not exceed 1; a shoulder gets there without a visible edge.
    return light / std::sqrt(1 + std::pow(std::max({light.r, light.g, light.b}), 2.F));
  }

  Vertex Between(const Edge& edge) const {
    const Vertex& a = mesh_.vertices[edge.first];
    const Vertex& b = mesh_.vertices[edge.second];
    return {(a.position + b.position) / 2.F, Unit(a.normal + b.normal), (a.uv + b.uv) / 2.F,
            (a.tint + b.tint) / 2.F};
  }

  float LengthOf(const Edge& edge) const {
    return glm::distance(mesh_.vertices[edge.first].position, mesh_.vertices[edge.second].position);
  }

  Edge LongestOf(const Triangle& triangle) const {
    return std::ranges::max(EdgesOf(triangle), {},
                            [&](const Edge& edge) { return LengthOf(edge); });
  }

  bool IsTooCoarse(const Triangle& triangle) const {
    const Vec3& a = mesh_.vertices[triangle[0]].position;
    const Vec3& b = mesh_.vertices[triangle[1]].position;
    const Vec3& c = mesh_.vertices[triangle[2]].position;
    // The cross product is twice the area, so dividing by the longest edge gives the height above
    // it.
    const float height = glm::length(glm::cross(b - a, c - a)) / LengthOf(LongestOf(triangle));
    const float seen_height = height / (glm::length(a + b + c) / 3 + kOrbit);
    if (seen_height < kFinest) return false;

    const auto seen = [&](const Vec3& light) {
      return glm::sqrt(light * albedo_ * mesh_.vertices[triangle[0]].tint);
    };
    // Compares the true light at the middle of each edge with what drawing would interpolate
    // there.
    return std::ranges::any_of(EdgesOf(triangle), [&](const Edge& edge) {
      const Vec3 blended = (lights_[edge.first] + lights_[edge.second]) / 2.F;
      return glm::distance(seen(LightAt(Between(edge))), seen(blended)) > kTolerance;
    });
  }

  // Puts a vertex on the longest edge of each triangle that is too coarse; false when none is.
  bool HalveEdges() {
    middles_.clear();
    for (const Triangle& triangle : mesh_.triangles) {
      // Vertices neither move nor change until the last step of Bake, so a verdict on a triangle
      // holds for later rounds.
      if (fine_enough_.contains(triangle)) continue;
      if (!IsTooCoarse(triangle)) {
        fine_enough_.insert(triangle);
        continue;
      }
      const Edge longest = LongestOf(triangle);
      if (middles_.contains(longest)) continue;
      middles_[longest] = mesh_.Add(Between(longest));
      lights_.push_back(LightAt(mesh_.vertices.back()));
    }
    return !middles_.empty();
  }

  // At every halved edge, its neighbours' too, so that no crack opens between them.
  void Divide(const Triangle& triangle) {
    const std::array edges = EdgesOf(triangle);
    const auto* longest = std::ranges::max_element(
        edges, {}, [&](const Edge& edge) { return middles_.contains(edge) ? LengthOf(edge) : -1; });
    if (!middles_.contains(*longest)) return mesh_.triangles.push_back(triangle);
    // With edge 1 halved at m, corners (a, b, c) become (b, m, a) and (m, c, a), which keeps the
    // winding. The halves are divided again if another of their edges was halved, so a triangle
    // ends as one to four.
    const std::size_t first = longest - edges.begin();
    const std::uint32_t opposite = triangle[(first + 2) % 3];
    Divide({triangle[first], middles_.at(*longest), opposite});
    Divide({middles_.at(*longest), triangle[(first + 1) % 3], opposite});
  }

  Mesh& mesh_;
  Vec3 albedo_;
  Vec3 ambient_;
  const std::vector<Emitter>& emitters_;
  std::vector<Vec3> lights_;  // by vertex
  std::map<Edge, std::uint32_t> middles_;
  std::set<Triangle> fine_enough_;
};

}  // namespace

void BakeLamplight(Design& design, const Lamplight& light) {
  if (!design.root.children.empty()) throw std::runtime_error("a lit place may not have nodes");
  std::map<std::string, Mesh>& surfaces = design.root.surfaces;
  std::vector<Emitter> emitters;
  for (const auto& [material, beam] : light.beams) {
    if (!surfaces.contains(material))
      throw std::runtime_error("no lamp is of \"" + material + "\"");
    const std::vector<Vertex>& vertices = surfaces.at(material).vertices;
    for (const auto& [a, b, c] : surfaces.at(material).triangles) {
      AddEmitters(vertices[a].position, vertices[b].position, vertices[c].position, beam, emitters);
    }
    // Erasing is possible here because the emitters hold copies of what they need.
    if (design.materials.at(material).glow == Vec3{0}) surfaces.erase(material);
  }
  for (auto& [material, mesh] : surfaces) {
    const Finish& finish = design.materials.at(material);
    if (finish.glow == Vec3{0}) Baker{mesh, finish.color, light.ambient, emitters}.Bake();
  }
}

}  // namespace motorhum::shapes
