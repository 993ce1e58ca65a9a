/*
 * Gathers the surfaces that can hide the sky into one mesh in model space, then casts rays against
 * it from the vertices of opaque surfaces without glow and scales their tints by the result. Both
 * walks of the node tree accumulate transforms in the same way, so that rays and blockers share
 * one space. Tints are multiplied, so baking a design twice darkens it twice.
 */
#include "assets/shapes/occlusion.h"

#include <cmath>

#include "assets/shapes/curve.h"
#include "assets/shapes/ray_caster.h"

namespace motorhum::shapes {
namespace {

constexpr int kRays = 16;
constexpr float kGoldenAngle = 2.39996F;
constexpr float kClearance = 0.004F;  // rays start above seams, decals and bolt heads
constexpr float kDarkest = 0.25F;

void CollectBlockers(const Design& design, const Node& node, const Mat4& parent, Mesh& blockers) {
  // This leaves out the node's children too, though Shade still darkens them.
  if (node.optional) return;
  const Mat4 to_model = parent * node.transform;
  // Each mesh is a copy here, so moving it to model space leaves the design as it was.
  for (auto [material, mesh] : node.surfaces) {
    if (design.materials.at(material).alpha < 1) continue;
    mesh.Transform(to_model);
    blockers.Append(mesh);
  }
  for (const Node& child : node.children) CollectBlockers(design, child, to_model, blockers);
}

// Every vertex uses the same spiral of rays, so neighbours differ smoothly and not by noise.
float Openness(const RayCaster& caster, const Vec3& position, const Vec3& normal, float reach) {
  const Vec3 across = Unit(glm::cross(normal, Vec3{0.13F, 0.31F, 0.94F}));
  const Vec3 up = glm::cross(normal, across);
  float open = 0;
  for (int i = 0; i < kRays; ++i) {
    // The squares of the sideways and normal parts add up to 1, so directions have unit length:
    // ray 0 leans out by 0.18, ray 15 by 0.98.
    const float spread = (float(i) + 0.5F) / kRays;
    const float angle = kGoldenAngle * float(i);
    const Vec3 direction = (across * std::cos(angle) + up * std::sin(angle)) * std::sqrt(spread) +
                           normal * std::sqrt(1 - spread);
    const auto hit = caster.Cast(position + normal * kClearance, direction, reach);
    // A near hit hides more than a far one: at half of `reach` it counts 0.5, while a miss counts
    // 1.
    open += hit ? hit->distance / reach : 1;
  }
  return open / kRays;
}

void Shade(const Design& design, const RayCaster& caster, float reach, const Mat4& parent,
           Node& node) {
  const Mat4 to_model = parent * node.transform;
  for (auto& [material, mesh] : node.surfaces) {
    const Finish& finish = design.materials.at(material);
    if (finish.alpha < 1 || finish.glow != Vec3{0}) continue;
    for (Vertex& vertex : mesh.vertices) {
      const float open = Openness(caster, to_model * Vec4{vertex.position, 1},
                                  Unit(to_model * Vec4{vertex.normal, 0}), reach);
      // Half open gives a factor of 0.625, fully hidden 0.25.
      vertex.tint *= glm::mix(kDarkest, 1.F, open);
    }
  }
  for (Node& child : node.children) Shade(design, caster, reach, to_model, child);
}

}  // namespace

void BakeOcclusion(Design& design, float reach) {
  Mesh blockers;
  CollectBlockers(design, design.root, Mat4{1}, blockers);
  Shade(design, RayCaster{blockers}, reach, Mat4{1}, design.root);
}

}  // namespace motorhum::shapes
