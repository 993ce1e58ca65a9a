// A 3D model in memory: a tree of named nodes, their meshes and their materials. Whatever
// ReadModel returns is sound: every index is in range and every number finite.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/material.h"

namespace motorhum {

struct Bounds {
  void Include(const Vec3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  bool empty() const { return min.x > max.x; }
  Vec3 center() const { return empty() ? Vec3{0} : (min + max) / 2.F; }
  Vec3 size() const { return empty() ? Vec3{0} : max - min; }

  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};
};

struct Model {
  struct Vertex {
    Vec3 position{0};
    Vec3 normal{0};
    Vec2 uv{0};
    Vec3 color{1};  // linear; multiplies the material's
  };

  // Triangles of one material, each corner's texture coordinates in the space of its texture.
  struct Primitive {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::size_t material = 0;
  };

  struct Node {
    std::string name;
    std::optional<std::size_t> parent;  // always an earlier node
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    Mat4 to_model{1};
    std::vector<Primitive> primitives;
  };

  struct Image {
    std::string name;
    std::shared_ptr<const Bitmap> bitmap;
  };

  // The material of a place's ground.
  static constexpr std::string_view kFloor = "floor";

  // Nodes that stand in the place of others, and so are not shown until they are chosen.
  static constexpr std::array<std::string_view, 3> kAlternatives{"silencer-1", "silencer-2",
                                                                 "body-gt350"};

  // These give null when there is none of that name.
  const Node* FindNode(std::string_view name) const;
  std::shared_ptr<const Bitmap> FindImage(std::string_view name) const;

  // A place surrounds the other models, and carries its light in its vertex colours.
  bool IsPlace() const;

  std::vector<Node> nodes;
  std::vector<Material> materials;
  std::vector<Image> images;
  Bounds bounds;
  // What the file holds that is not drawn as it is meant, in words; the model is drawn all the
  // same.
  std::vector<std::string> warnings;
};

// Its message is the reason, in one line.
class ModelError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a self-contained .glb file, or throws ModelError.
Model ReadModel(const std::filesystem::path& file);

}  // namespace motorhum
