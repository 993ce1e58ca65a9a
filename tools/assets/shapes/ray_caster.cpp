/*
 * Copies a mesh's faces, sorts them into a tree of boxes and answers ray queries against it. Split
 * reorders the copied faces in place and lays the boxes out parent first. Cast walks that array
 * from front to back without a stack; an empty mesh has no boxes, so every cast misses.
 */
#include "assets/shapes/ray_caster.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "assets/shapes/curve.h"

namespace motorhum::shapes {
namespace {

constexpr int kFacesPerLeaf = 4;
constexpr float kOverlap = 1e-4F;  // so that no ray slips between two faces
constexpr float kHuge = std::numeric_limits<float>::max();

}  // namespace

RayCaster::RayCaster(const Mesh& mesh) {
  for (const Triangle& triangle : mesh.triangles) {
    Face& face = faces_.emplace_back();
    for (int i = 0; i < 3; ++i) {
      face.corners[i] = mesh.vertices[triangle[i]].position;
      face.normals[i] = mesh.vertices[triangle[i]].normal;
    }
  }
  if (!faces_.empty()) Split(0, static_cast<int>(faces_.size()));
}

void RayCaster::Split(int first, int count) {
  const auto begin = faces_.begin() + first;
  Box box{Vec3{kHuge}, Vec3{-kHuge}, first};
  for (auto face = begin; face != begin + count; ++face) {
    for (const Vec3& corner : face->corners) {
      box.low = glm::min(box.low, corner - kOverlap);
      box.high = glm::max(box.high, corner + kOverlap);
    }
  }
  // Kept as an index, because the recursive calls push more boxes and may move the array under a
  // reference.
  const std::size_t index = boxes_.size();
  boxes_.push_back(box);
  if (count <= kFacesPerLeaf) {
    boxes_[index].count = count;
  } else {
    const Vec3 size = box.high - box.low;
    const int axis = size.x > std::max(size.y, size.z) ? 0 : (size.y > size.z ? 1 : 2);
    // Puts the half with the lower centres along the longest axis first. Ten faces become 5 and 5,
    // and each 5 a leaf of 2 and one of 3.
    std::ranges::nth_element(begin, begin + count / 2, begin + count, {}, [axis](const Face& face) {
      return face.corners[0][axis] + face.corners[1][axis] + face.corners[2][axis];
    });
    Split(first, count / 2);
    Split(first + count / 2, count - count / 2);
  }
  // Both subtrees are in place by now, so this is the first box past them; for the root it equals
  // the size and ends the walk in Cast.
  boxes_[index].skip = static_cast<int>(boxes_.size());
}

std::optional<RayCaster::Hit> RayCaster::Cast(const Vec3& origin, const Vec3& direction,
                                              float reach) const {
  // The tiny term gives a zero component a huge inverse instead of infinity, since zero times
  // infinity would be NaN in the box test.
  const Vec3 inverse = 1.F / (direction + 1e-20F);
  std::optional<Hit> hit;
  for (std::size_t index = 0; index < boxes_.size();) {
    const Box& box = boxes_[index];
    const Vec3 to_low = (box.low - origin) * inverse;
    const Vec3 to_high = (box.high - origin) * inverse;
    const Vec3 enter = glm::min(to_low, to_high);
    const Vec3 leave = glm::max(to_low, to_high);
    if (std::max(std::max(enter.x, enter.y), std::max(enter.z, 0.F)) >
        std::min(std::min(leave.x, leave.y), std::min(leave.z, reach))) {
      index = box.skip;
      continue;
    }
    ++index;
    for (int i = box.first; i < box.first + box.count; ++i) {
      // Möller and Trumbore's test.
      const auto& [corners, normals] = faces_[i];
      const Vec3 ab = corners[1] - corners[0];
      const Vec3 ac = corners[2] - corners[0];
      const Vec3 p = glm::cross(direction, ac);
      const float determinant = glm::dot(ab, p);
      if (determinant == 0) continue;
      // Dividing here scales u, v and distance at once and cancels the determinant's sign, so a
      // face is hit from either side.
      const Vec3 offset = (origin - corners[0]) / determinant;
      const float u = glm::dot(offset, p);
      if (u < -kOverlap || u > 1 + kOverlap) continue;
      const Vec3 q = glm::cross(offset, ab);
      const float v = glm::dot(direction, q);
      const float distance = glm::dot(ac, q);
      if (v < -kOverlap || u + v > 1 + kOverlap || distance < 0 || distance > reach) continue;
      // The shorter reach rules out farther boxes and faces from here on, so the last hit stored
      // is the nearest.
      reach = distance;
      hit = Hit{distance, Unit(normals[0] * (1 - u - v) + normals[1] * u + normals[2] * v)};
    }
  }
  return hit;
}

}  // namespace motorhum::shapes
