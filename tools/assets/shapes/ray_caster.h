// Finds where rays meet a mesh, through a tree of bounding boxes.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "assets/shapes/mesh.h"

namespace motorhum::shapes {

class RayCaster {
 public:
  explicit RayCaster(const Mesh& mesh);

  struct Hit {
    float distance = 0;
    Vec3 normal{0};  // interpolated, as it is shaded
  };

  // The nearest face within `reach`, whichever way it looks.
  std::optional<Hit> Cast(const Vec3& origin, const Vec3& direction, float reach) const;

 private:
  struct Face {
    std::array<Vec3, 3> corners;
    std::array<Vec3, 3> normals;
  };

  // Boxes lie in depth-first order, so a miss goes on at `skip` and a hit at the next one.
  struct Box {
    Vec3 low, high;
    int first = 0, count = 0;  // the faces of a leaf
    int skip = 0;
  };

  void Split(int first, int count);

  std::vector<Face> faces_;
  std::vector<Box> boxes_;
};

}  // namespace motorhum::shapes
