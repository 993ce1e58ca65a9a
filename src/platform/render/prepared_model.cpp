/*
 * Builds all that the renderer needs from a posed model, in one go in the constructor. Vehicles
 * with any extent get an Occluder, which lives only that long and yields the openness of the
 * vertices and the ground shadow; places do without. Each primitive then becomes a part with a
 * fine and a coarse mesh, and lamps if it glares. Fits later tells whether the result still serves
 * a pose.
 */
#include "platform/render/prepared_model.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <unordered_map>

#include "platform/render/occluder.h"

namespace motorhum {
namespace {

constexpr float kCoarseCellsAlong = 60;  // the model's longest side
constexpr float kVehicleLampPatch = 0.3F;
constexpr float kPlaceLampPatch = 2.5F;
constexpr float kGlaringStrength = 1.6F;  // a display glows, but only a lamp glares

struct GlVertex {
  Model::Vertex vertex;
  float openness;
};

struct Triangles {
  std::vector<GlVertex> vertices;
  std::vector<std::uint32_t> indices;
};

VertexArray Upload(const Triangles& triangles) {
  VertexArray array{3, 3, 2, 4};
  array.SetVertices(std::span{triangles.vertices});
  array.SetIndices(triangles.indices);
  return array;
}

// Equal for points in one cube of that size.
std::uint64_t CellKey(const Vec3& point, float cell_size) {
  // The offset keeps the cells on both sides of zero apart, which truncation alone would join:
  // with cells of 0.1, -0.05 falls in 32767 and 0.05 in 32768. Each axis fills 16 bits, and points
  // out of range share the outermost cell.
  constexpr float kHalfRange = 1 << 15;
  const glm::u64vec3 cell{glm::clamp(point / cell_size + kHalfRange, 0.F, 2 * kHalfRange - 1)};
  return cell.x << 32 | cell.y << 16 | cell.z;
}

// Merges the vertices of each cell into their mean, and drops the triangles that collapse.
Triangles Coarsen(const Triangles& fine, float cell_size) {
  Triangles coarse;
  std::unordered_map<std::uint64_t, std::uint32_t> cells;
  std::vector<std::uint32_t> merged;
  std::vector<float> counts;
  for (const GlVertex& corner : fine.vertices) {
    // The number of vertices so far is the index that a new cell's vertex is about to get. The key
    // comes from the original position, so the moving mean never changes what belongs to a cell.
    const auto [cell, is_new] =
        cells.try_emplace(CellKey(corner.vertex.position, cell_size), coarse.vertices.size());
    merged.push_back(cell->second);
    if (is_new) {
      // The first vertex of a cell lends the merged one its normal, its openness and the rest;
      // only the position is averaged.
      coarse.vertices.push_back(corner);
      counts.push_back(1);
    } else {
      Vec3& mean = coarse.vertices[cell->second].vertex.position;
      // A running mean: positions 1, 2 and 6 give 1, then 1.5, then 3.
      mean += (corner.vertex.position - mean) / ++counts[cell->second];
    }
  }
  for (std::size_t at = 0; at < fine.indices.size(); at += 3) {
    const std::uint32_t a = merged[fine.indices[at]];
    const std::uint32_t b = merged[fine.indices[at + 1]];
    const std::uint32_t c = merged[fine.indices[at + 2]];
    if (a != b && b != c && c != a) coarse.indices.insert(coarse.indices.end(), {a, b, c});
  }
  return coarse;
}

// Measured in the model's metres, whatever the scale of the node that holds the triangles, as a
// packed file keeps its metres in that scale; but each lamp is given in its node's space.
std::vector<PreparedModel::Lamp> FindLamps(const Model::Primitive& primitive, const Mat4& to_model,
                                           float patch_size) {
  const glm::mat3 axes{to_model};
  // A node flattened to a plane has no inverse to bring its lamps back with.
  if (glm::determinant(axes) == 0) return {};
  const glm::mat3 to_node = glm::inverse(axes);
  std::vector<PreparedModel::Lamp> lamps;
  for (std::size_t at = 0; at < primitive.indices.size(); at += 3) {
    const auto corner = [&](std::size_t i) {
      return Vec3{to_model * Vec4{primitive.vertices[primitive.indices[at + i]].position, 1}};
    };
    const Vec3 a = corner(0);
    const Vec3 b = corner(1);
    const Vec3 c = corner(2);
    const Vec3 face = glm::cross(b - a, c - a) / 2.F;
    const float area = glm::length(face);
    // A round halo does not suit a long strip.
    if (area == 0 || std::max(glm::distance(a, b), glm::distance(a, c)) > patch_size) continue;

    const Vec3 middle = (a + b + c) / 3.F;
    auto lamp = std::ranges::find_if(lamps, [&](const PreparedModel::Lamp& other) {
      return glm::distance(other.position, middle) < patch_size;
    });
    if (lamp == lamps.end()) lamp = lamps.emplace(lamps.end());
    // The area grows first, so that the shares below are right. A new lamp gets a share of 1 and
    // takes over the triangle's values; a triangle of area 3 joining a lamp of area 1 gets 3 / 4.
    lamp->area += area;
    lamp->position = glm::mix(lamp->position, middle, area / lamp->area);
    // Averaging unit vectors shortens them where they disagree: two equal faces at a right angle
    // leave a length of 0.71.
    lamp->facing = glm::mix(lamp->facing, face / area, area / lamp->area);
  }
  for (PreparedModel::Lamp& lamp : lamps) {
    lamp.position = glm::inverse(to_model) * Vec4{lamp.position, 1};
    // The plain inverse, not the one for normals, because the renderer multiplies this by the
    // node's plain matrix.
    lamp.facing = to_node * lamp.facing;
  }
  return lamps;
}

// One flag for each node, set if it is shown and at least one of its primitives blocks light.
// Hiding a pane of glass or a lamp with a node of its own therefore changes nothing here.
std::vector<bool> SolidNodes(const PosedModel& posed) {
  const Model& model = *posed.model;
  const auto blocks = [&](const Model::Primitive& primitive) {
    return Occluder::Blocks(model.materials[primitive.material]);
  };
  std::vector<bool> solid;
  for (std::size_t i = 0; i < model.nodes.size(); ++i) {
    solid.push_back(posed.nodes[i] && std::ranges::any_of(model.nodes[i].primitives, blocks));
  }
  return solid;
}

}  // namespace

PreparedModel::PreparedModel(const PosedModel& posed)
    : model_(posed.model), is_place_(posed.model->IsPlace()), solid_nodes_(SolidNodes(posed)) {
  const Model& model = *posed.model;
  std::optional<Occluder> occluder;
  if (!is_place_ && !model.bounds.empty()) occluder.emplace(posed);
  // Sixty cells span the diagonal of the bounds, so 6 m gives cells of 0.1.
  const float coarse_cell = std::max(glm::length(model.bounds.size()), 1.F) / kCoarseCellsAlong;

  for (std::size_t i = 0; i < model.nodes.size(); ++i) {
    const Model::Node& node = model.nodes[i];
    // Hidden nodes get parts too. A pose that shows another lamp or pane still fits this model,
    // and then finds its triangles ready.
    for (const Model::Primitive& primitive : node.primitives) {
      const std::vector<float> openness = occluder && solid_nodes_[i]
                                              ? occluder->Openness(primitive, node.to_model)
                                              : std::vector<float>(primitive.vertices.size(), 1);
      Triangles fine{.indices = primitive.indices};
      for (std::size_t v = 0; v < openness.size(); ++v) {
        fine.vertices.push_back({primitive.vertices[v], openness[v]});
      }
      const Vec3& emissive = model.materials[primitive.material].emissive;
      const bool glares = std::max({emissive.r, emissive.g, emissive.b}) > kGlaringStrength;
      parts_.push_back({.node = i,
                        .material = primitive.material,
                        .triangles = Upload(fine),
                        .coarse = Upload(is_place_ || glares ? fine : Coarsen(fine, coarse_cell)),
                        .lamps = glares ? FindLamps(primitive, node.to_model,
                                                    is_place_ ? kPlaceLampPatch : kVehicleLampPatch)
                                        : std::vector<Lamp>{}});
    }
  }

  if (!occluder) return;
  const GroundShadow shadow = occluder->Shadow();
  shadow_.emplace(Shadow{{shadow.corner, shadow.extent},
                         Texture(shadow.size, Texture::Format::kRed, shadow.darkness.data())});
}

bool PreparedModel::Fits(const PosedModel& posed) const {
  // An expired model locks to null and so matches no pose that holds one, even if a new model took
  // over its address.
  return model_.lock() == posed.model && solid_nodes_ == SolidNodes(posed);
}

}  // namespace motorhum
