/*
 * Builds and reworks indexed triangle meshes, and gathers them by material in a tree of named
 * nodes. Triangles hold indices into the vertex list, so the methods that rebuild that list
 * renumber them at the same time. Winding and normals have to agree on which side is the front,
 * and Transform and Flip change both together. Nodes keep mesh data in their own space, and their
 * transform leads to the parent's.
 */
#include "assets/shapes/mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "assets/shapes/curve.h"

namespace motorhum::shapes {
namespace {

constexpr float kSliver = 1e-5F;    // a triangle's height over its length
constexpr float kWeldGrid = 1e-5F;  // of a unit

// Not of unit length: its length is twice the triangle's area, which FaceOutwards needs for its
// volume.
Vec3 FaceNormal(const Mesh& mesh, const Triangle& triangle) {
  const Vec3& a = mesh.vertices[triangle[0]].position;
  return glm::cross(mesh.vertices[triangle[1]].position - a,
                    mesh.vertices[triangle[2]].position - a);
}

// Weighting by this keeps a normal independent of how the quads round it were split.
float CornerAngle(const Mesh& mesh, const Triangle& triangle, int corner) {
  const Vec3& at = mesh.vertices[triangle[corner]].position;
  const Vec3 next = Unit(mesh.vertices[triangle[(corner + 1) % 3]].position - at);
  const Vec3 previous = Unit(mesh.vertices[triangle[(corner + 2) % 3]].position - at);
  return std::acos(std::clamp(glm::dot(next, previous), -1.F, 1.F));
}

// Positions that round to the same grid cell get the same key: 0.5 and 0.500002 both give 50000 on
// that axis.
std::array<std::int64_t, 3> WeldKey(const Vec3& position) {
  const Vec3 cell = position / kWeldGrid;
  return {std::llround(cell.x), std::llround(cell.y), std::llround(cell.z)};
}

}  // namespace

std::uint32_t Mesh::Add(const Vertex& vertex) {
  vertices.push_back(vertex);
  return static_cast<std::uint32_t>(vertices.size() - 1);
}

void Mesh::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3 ab = vertices[b].position - vertices[a].position;
  const Vec3 ac = vertices[c].position - vertices[a].position;
  const float longest_squared = std::max(glm::dot(ab, ab), glm::dot(ac, ac));
  // The cross product's length is base times height, so the test does not depend on scale. With a
  // longest side of 1 and a height of 0.000005 the triangle is dropped, as is one with all corners
  // in one place, where 0 > 0 is false. Its vertices stay.
  if (glm::length(glm::cross(ab, ac)) > kSliver * longest_squared) triangles.push_back({a, b, c});
}

void Mesh::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  // The shorter diagonal follows a twisted quad better, and is the same on both sides of a mirror.
  if (glm::distance(vertices[a].position, vertices[c].position) <=
      glm::distance(vertices[b].position, vertices[d].position)) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
  } else {
    AddTriangle(a, b, d);
    AddTriangle(b, c, d);
  }
}

void Mesh::Append(const Mesh& other) {
  const auto base = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const auto& [a, b, c] : other.triangles) triangles.push_back({base + a, base + b, base + c});
}

void Mesh::Transform(const Mat4& matrix) {
  // The inverse transpose keeps normals perpendicular when the scale is uneven, and needs a matrix
  // that can be inverted.
  const glm::mat3 for_normals = glm::transpose(glm::inverse(glm::mat3{matrix}));
  for (Vertex& vertex : vertices) {
    vertex.position = matrix * Vec4{vertex.position, 1};
    vertex.normal = Unit(for_normals * vertex.normal);
  }
  // A mirroring matrix reverses the winding, so two corners are swapped to keep the front in
  // front.
  if (glm::determinant(glm::mat3{matrix}) < 0) {
    for (Triangle& triangle : triangles) std::swap(triangle[1], triangle[2]);
  }
}

void Mesh::Flip() {
  for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
  for (Triangle& triangle : triangles) std::swap(triangle[1], triangle[2]);
}

void Mesh::DropUnusedVertices() {
  constexpr auto kUnused = std::numeric_limits<std::uint32_t>::max();
  const std::vector<Vertex> all = std::exchange(vertices, {});
  std::vector<std::uint32_t> moved(all.size(), kUnused);
  for (Triangle& triangle : triangles) {
    for (std::uint32_t& index : triangle) {
      // Vertices are renumbered in order of first use: a first triangle {7, 3, 9} becomes {0, 1,
      // 2}.
      if (moved[index] == kUnused) moved[index] = Add(all[index]);
      index = moved[index];
    }
  }
}

// Averages over triangles that share a vertex index; vertices that merely lie at the same place
// keep separate normals, and so a crease.
void Mesh::SmoothNormals() {
  for (Vertex& vertex : vertices) vertex.normal = Vec3{0};
  for (const Triangle& triangle : triangles) {
    const Vec3 normal = Unit(FaceNormal(*this, triangle));
    for (int corner = 0; corner < 3; ++corner) {
      vertices[triangle[corner]].normal += normal * CornerAngle(*this, triangle, corner);
    }
  }
  for (Vertex& vertex : vertices) vertex.normal = Unit(vertex.normal);
}

// Groups the corners by place rather than index, then builds the vertex list anew. Earlier normals
// are discarded, while uv and tint are kept.
void Mesh::CreaseNormals(float degrees) {
  struct Corner {
    std::size_t triangle;
    int corner;
    Vec3 normal;
    float angle;
  };
  std::map<std::array<std::int64_t, 3>, std::vector<Corner>> fans;
  for (std::size_t t = 0; t < triangles.size(); ++t) {
    const Vec3 normal = Unit(FaceNormal(*this, triangles[t]));
    for (int corner = 0; corner < 3; ++corner) {
      fans[WeldKey(vertices[triangles[t][corner]].position)].push_back(
          {t, corner, normal, CornerAngle(*this, triangles[t], corner)});
    }
  }

  // For 30 degrees the limit is 0.866, so a neighbour at 20 degrees (0.94) is blended in and one
  // at 45 (0.71) is not.
  const float limit = std::cos(glm::radians(degrees));
  const std::vector<Vertex> old = std::exchange(vertices, {});
  for (const auto& [place, fan] : fans) {
    const auto first = static_cast<std::ptrdiff_t>(vertices.size());
    for (const Corner& own : fan) {
      std::uint32_t& index = triangles[own.triangle][own.corner];
      Vertex vertex = old[index];
      Vec3 sum{0};
      for (const Corner& other : fan) {
        if (glm::dot(own.normal, other.normal) >= limit) sum += other.normal * other.angle;
      }
      vertex.normal = Unit(sum);
      // Corners with equal normal, uv and tint share a vertex. The search starts at first, so it
      // stays within this place.
      const auto same =
          std::find_if(vertices.begin() + first, vertices.end(), [&](const Vertex& v) {
            return v.normal == vertex.normal && v.uv == vertex.uv && v.tint == vertex.tint;
          });
      index = same == vertices.end() ? Add(vertex)
                                     : static_cast<std::uint32_t>(same - vertices.begin());
    }
  }
}

void Mesh::FaceOutwards() {
  Vec3 middle{0};
  for (const Vertex& vertex : vertices) middle += vertex.position / float(vertices.size());
  float volume = 0;
  for (const Triangle& triangle : triangles) {
    // Adds six times the signed volume of the tetrahedron from the middle to the triangle. For a
    // closed surface the sum is negative when its triangles face inwards.
    volume += glm::dot(vertices[triangle[0]].position - middle, FaceNormal(*this, triangle));
  }
  if (volume < 0) Flip();
}

Mat4 MirrorX() { return glm::scale(Mat4{1}, Vec3{-1, 1, 1}); }

void Node::Add(const std::string& material, const Mesh& mesh) {
  if (!mesh.triangles.empty()) surfaces[material].Append(mesh);
}

void Node::AddChild(Node child) {
  const auto namesake = std::ranges::find(children, child.name, &Node::name);
  if (namesake == children.end()) {
    children.push_back(std::move(child));
    return;
  }
  // Re-expresses the child in its namesake's space: with the namesake moved to x = 2 and the child
  // to x = 5, its contents move by 3.
  child.transform = glm::inverse(namesake->transform) * child.transform;
  namesake->Merge(std::move(child));
}

void Node::Merge(Node other) {
  if (other.transform != Mat4{1}) other.TransformContents(other.transform);
  for (const auto& [material, mesh] : other.surfaces) Add(material, mesh);
  for (Node& child : other.children) AddChild(std::move(child));
}

void Node::TransformContents(const Mat4& matrix) {
  for (auto& [material, mesh] : surfaces) mesh.Transform(matrix);
  // Changing the child's transform is enough, since it carries everything below the child.
  for (Node& child : children) child.transform = matrix * child.transform;
}

// Gives the meshes in this node's own space; its own transform is left to the caller, as the
// recursion does for children.
Mesh Node::Flatten() const {
  Mesh all;
  for (const auto& [material, mesh] : surfaces) all.Append(mesh);
  for (const Node& child : children) {
    Mesh below = child.Flatten();
    below.Transform(child.transform);
    all.Append(below);
  }
  return all;
}

}  // namespace motorhum::shapes
