// Triangle meshes, and the tree of named nodes that a model is made of. Front faces wind
// anticlockwise.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/base/math.h"

namespace motorhum::shapes {

struct Vertex {
  Vec3 position{0};
  Vec3 normal{0};
  Vec2 uv{0};
  Vec3 tint{1};  // linear; multiplies the material's colour
};

using Triangle = std::array<std::uint32_t, 3>;

struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<Triangle> triangles;

  std::uint32_t Add(const Vertex& vertex);
  // Leaves out a triangle without area, so that poles and doubled rows need no special care.
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
  void Append(const Mesh& other);
  // A reflection keeps the faces pointing outwards.
  void Transform(const Mat4& matrix);
  void Flip();
  void DropUnusedVertices();

  // Averages the faces round each vertex. Vertices that merely coincide stay apart: a crease.
  void SmoothNormals();
  // Joins coinciding vertices, then keeps a crease wherever faces meet at more than `degrees`.
  void CreaseNormals(float degrees);
  // Flips the mesh if it faces its own middle. Normals, if there are any, turn with it.
  void FaceOutwards();
};

// Swaps left and right.
Mat4 MirrorX();

// Geometry by material name. The app finds what it touches by the names of nodes and materials.
struct Node {
  std::string name;
  Mat4 transform{1};
  std::map<std::string, Mesh> surfaces;
  std::vector<Node> children;
  bool optional = false;  // the app may hide it, so it casts no baked shade on the rest

  void Add(const std::string& material, const Mesh& mesh);
  // A child with the name of an earlier one is merged into it.
  void AddChild(Node child);
  // Takes over the surfaces and children of `other`, where its transform puts them.
  void Merge(Node other);
  // Moves the surfaces and the children; the node's own transform stays.
  void TransformContents(const Mat4& matrix);
  // Every triangle in and below the node, in the node's own space.
  Mesh Flatten() const;
};

}  // namespace motorhum::shapes
