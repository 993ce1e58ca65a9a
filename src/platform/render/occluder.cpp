/*
 * Turns the shown, light-blocking triangles of a model into a grid of solid cells, and reads
 * shading from it. The constructor sizes and fills the grid, which the other methods only read.
 * Openness sends rays through it from the middle of each triangle and spreads the results to the
 * vertices. Shadow flattens it onto the ground in layers, from the bottom up, and blurs each layer
 * by its own amount.
 */
#include "platform/render/occluder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace motorhum {
namespace {

constexpr int kCellsAlong = 200;  // the model's longest side
constexpr int kRays = 32;         // over the whole sphere; a surface uses those that face out
constexpr int kReach = 22;        // cells that a ray travels
constexpr float kLift = 1.8F;     // cells off the surface, so that it does not hide itself
constexpr int kMargin = kReach + 4;

// What is lower throws a sharper and darker shadow.
struct ShadowLayer {
  float below;  // metres
  float blur;   // metres
  float darkness;
};
constexpr std::array<ShadowLayer, 4> kShadowLayers{
    {{0.03F, 0.025F, 0.95F}, {0.28F, 0.09F, 0.62F}, {0.6F, 0.2F, 0.6F}, {10, 0.42F, 0.55F}}};
constexpr int kBlurPasses = 3;  // boxes that add up to a bell

// Evenly spread, along a golden spiral.
std::vector<Vec3> SphereOfRays() {
  constexpr float kGoldenAngle = 2 * std::numbers::pi / (std::numbers::phi * std::numbers::phi);
  std::vector<Vec3> rays;
  for (int i = 0; i < kRays; ++i) {
    // Equal steps in height cut a sphere into bands of equal area, so no direction is favoured.
    // With 32 rays y runs from 0.969 down to -0.969.
    const float y = 1 - (2 * i + 1.F) / kRays;
    const float radius = std::sqrt(1 - y * y);
    rays.emplace_back(radius * std::cos(kGoldenAngle * i), y, radius * std::sin(kGoldenAngle * i));
  }
  return rays;
}

// Blurs along the rows and turns them into columns, so that two calls blur both ways.
std::vector<float> BlurAndTranspose(const std::vector<float>& map, int width, int radius) {
  const int height = static_cast<int>(map.size()) / width;
  std::vector<float> blurred(map.size());
  for (int y = 0; y < height; ++y) {
    float sum = 0;
    // The sum slides along the row, starting early to gather the first cells. With radius 1, x =
    // -1 adds cell 0, x = 0 adds cell 1 and writes, and x = 2 drops cell 0. Dividing by the full
    // width treats cells beyond the edge as empty.
    for (int x = -radius; x < width; ++x) {
      if (x + radius < width) sum += map[y * width + x + radius];
      if (x - radius > 0) sum -= map[y * width + x - radius - 1];
      if (x >= 0) blurred[x * height + y] = sum / (2.F * radius + 1);
    }
  }
  return blurred;
}

}  // namespace

bool Occluder::Blocks(const Material& material) {
  return !material.transparent && material.emissive == Vec3{0};
}

Occluder::Occluder(const PosedModel& posed) : rays_(SphereOfRays()) {
  const Model& model = *posed.model;
  const Vec3 size = model.bounds.size();
  // A model 5 m long gets cells of 2.5 cm. The minimum of 1 m keeps the size above zero for a tiny
  // or flat model.
  cell_size_ = std::max({size.x, size.y, size.z, 1.F}) / kCellsAlong;
  cells_ = glm::ivec3(size / cell_size_) + 2 * kMargin;
  origin_ = model.bounds.center() - Vec3(cells_) * cell_size_ / 2.F;
  // The index of the first cell above the top layer equals the number of cells in the grid.
  solid_.resize(IndexOf({0, cells_.y, 0}));

  for (std::size_t i = 0; i < model.nodes.size(); ++i) {
    // The pose only tells which nodes are shown. Their places come from the model itself, so the
    // grid stays in the model's space.
    if (!posed.nodes[i]) continue;
    const Model::Node& node = model.nodes[i];
    for (const Model::Primitive& primitive : node.primitives) {
      if (!Blocks(model.materials[primitive.material])) continue;
      const auto corner = [&](std::size_t at) {
        const Vec3 point =
            node.to_model * Vec4{primitive.vertices[primitive.indices[at]].position, 1};
        // Clamping keeps each index that Fill works out inside solid_, even for a corner outside
        // the bounds.
        return glm::clamp((point - origin_) / cell_size_, Vec3{0}, Vec3(cells_ - 1));
      };
      for (std::size_t at = 0; at < primitive.indices.size(); at += 3) {
        Fill(corner(at), corner(at + 1), corner(at + 2));
      }
    }
  }
}

// The corners are in cells.
void Occluder::Fill(const Vec3& a, const Vec3& b, const Vec3& c) {
  // Samples lie less than 1 / 1.3 = 0.77 cells apart along the edges and across each row, which
  // leaves no gaps to speak of. An edge of 10 cells is cut into 14 steps. There is at least one
  // step, so a triangle shrunk to a point divides by no zero and still marks its cell.
  constexpr float kSamplesInCell = 1.3F;
  const auto samples = [](float cells) { return 1 + static_cast<int>(cells * kSamplesInCell); };
  const int rows = samples(std::max(glm::distance(a, b), glm::distance(a, c)));
  for (int row = 0; row <= rows; ++row) {
    const float share = static_cast<float>(row) / rows;
    const Vec3 left = glm::mix(a, b, share);
    const Vec3 across = glm::mix(a, c, share) - left;
    const int columns = samples(glm::length(across));
    for (int column = 0; column <= columns; ++column) {
      solid_[IndexOf(left + across * (static_cast<float>(column) / columns))] = 1;
    }
  }
}

// The normal must have unit length, as it sets both the lift and the weights. Rays that face the
// normal count for more, and those near the surface are left out.
float Occluder::OpennessAt(const Vec3& point, const Vec3& normal) const {
  constexpr float kGrazing = 0.2F;
  // The margin keeps every ray inside the grid.
  const Vec3 start = glm::clamp((point - origin_) / cell_size_ + normal * kLift, Vec3{kReach},
                                Vec3(cells_ - kReach - 1));
  float open = 0;
  float total = 0;
  for (const Vec3& ray : rays_) {
    const float weight = glm::dot(ray, normal) - kGrazing;
    if (weight <= 0) continue;
    // The last cell tested is 21 steps away, and a ray that meets nothing ends at 22 and counts in
    // full. One stopped at step 11 has gone half way and counts for 0.5 * 0.5 = 0.25.
    int step = 1;
    while (step < kReach && solid_[IndexOf(start + ray * static_cast<float>(step))] == 0) ++step;
    const float travelled = static_cast<float>(step) / kReach;
    open += weight * travelled * travelled;
    total += weight;
  }
  return total > 0 ? open / total : 1;
}

// Measured in the middle of each triangle: a tube's only vertices are often buried in other parts.
std::vector<float> Occluder::Openness(const Model::Primitive& primitive,
                                      const Mat4& to_model) const {
  constexpr float kTiny = 1e-12F;
  const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3{to_model}));
  // Starting both sums at the same tiny value gives 1, fully open, to a vertex that no usable
  // triangle touches, instead of 0 / 0.
  std::vector<float> openness(primitive.vertices.size(), kTiny);
  std::vector<float> weights(primitive.vertices.size(), kTiny);
  for (std::size_t at = 0; at < primitive.indices.size(); at += 3) {
    const Model::Vertex& a = primitive.vertices[primitive.indices[at]];
    const Model::Vertex& b = primitive.vertices[primitive.indices[at + 1]];
    const Model::Vertex& c = primitive.vertices[primitive.indices[at + 2]];
    const Vec3 normal = turn * (a.normal + b.normal + c.normal);
    if (!std::isnormal(glm::length(normal))) continue;
    const Vec3 middle = to_model * Vec4{(a.position + b.position + c.position) / 3.F, 1};
    const float area = glm::length(glm::cross(b.position - a.position, c.position - a.position));
    const float open = OpennessAt(middle, glm::normalize(normal));
    // Large triangles weigh more: areas 3 and 1 with openness 1 and 0.2 give a shared vertex 3.2 /
    // 4 = 0.8. The area here is doubled, which cancels out.
    for (std::size_t corner = at; corner < at + 3; ++corner) {
      openness[primitive.indices[corner]] += open * area;
      weights[primitive.indices[corner]] += area;
    }
  }
  std::ranges::transform(openness, weights, openness.begin(), std::divides{});
  return openness;
}

GroundShadow Occluder::Shadow() const {
  const auto blur_cells = [&](const ShadowLayer& layer) {
    return std::max(1, static_cast<int>(layer.blur / cell_size_));
  };
  // Three passes spread a shadow by three radii, which must fade out before the picture's edge.
  // With cells of 2.5 cm the widest radius is 16, so 48 cells less the margin of 26, plus one,
  // make a border of 23.
  const int border = std::max(0, kBlurPasses * blur_cells(kShadowLayers.back()) - kMargin) + 1;
  const Size size{cells_.x + 2 * border, cells_.z + 2 * border};
  std::vector<float> covered(size.width * size.height, 0);
  std::vector<float> light(covered.size(), 1);

  int y = 0;
  for (const ShadowLayer& layer : kShadowLayers) {
    // Neither y nor covered starts afresh for a layer, so each layer holds all that is solid below
    // its height.
    for (; y < cells_.y && origin_.y + y * cell_size_ < layer.below; ++y) {
      for (int z = 0; z < cells_.z; ++z) {
        for (int x = 0; x < cells_.x; ++x) {
          if (solid_[IndexOf({x, y, z})] != 0) covered[(z + border) * size.width + x + border] = 1;
        }
      }
    }
    std::vector<float> soft = covered;
    for (int pass = 0; pass < kBlurPasses; ++pass) {
      // The first call leaves rows of size.height, so the second takes that as its width and turns
      // the map upright again.
      soft = BlurAndTranspose(soft, size.width, blur_cells(layer));
      soft = BlurAndTranspose(soft, size.height, blur_cells(layer));
    }
    // The layers multiply. Ground covered only by something 1 m up keeps 0.45 of its light, stored
    // as 140, while ground under something that touches it is darkened by all four.
    for (std::size_t i = 0; i < light.size(); ++i) light[i] *= 1 - soft[i] * layer.darkness;
  }

  GroundShadow shadow{.corner = Vec2{origin_.x, origin_.z} - border * cell_size_,
                      .extent = Vec2(size.width, size.height) * cell_size_,
                      .size = size};
  for (const float left : light) {
    shadow.darkness.push_back(std::lround(std::clamp(1 - left, 0.F, 1.F) * 255));
  }
  return shadow;
}

}  // namespace motorhum
