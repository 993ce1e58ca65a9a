// A model made ready for drawing: its triangles in GL with their occlusion, a coarse copy for the
// floor's reflection, its shadow, and the spots where its lamps glare.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics/shot.h"
#include "platform/render/gl_objects.h"

namespace motorhum {

class PreparedModel {
 public:
  // A patch of glowing triangles, placed and facing in its node's space; its area is in the
  // model's square metres.
  struct Lamp {
    Vec3 position{0};
    Vec3 facing{0};  // shorter the more the patch curves
    float area = 0;
  };

  struct Part {
    std::size_t node = 0;
    std::size_t material = 0;
    VertexArray triangles;
    VertexArray coarse;
    std::vector<Lamp> lamps;
  };

  struct Shadow {
    Vec4 rectangle;  // x and z of a corner, then the extent
    Texture darkness;
  };

  explicit PreparedModel(const PosedModel& posed);

  // Whether it was made from this model, with the same solid parts shown.
  bool Fits(const PosedModel& posed) const;
  bool orphaned() const { return model_.expired(); }

  bool is_place() const { return is_place_; }
  const std::vector<Part>& parts() const { return parts_; }
  const std::optional<Shadow>& shadow() const { return shadow_; }

 private:
  std::weak_ptr<const Model> model_;
  bool is_place_;
  std::vector<bool> solid_nodes_;
  std::vector<Part> parts_;
  std::optional<Shadow> shadow_;
};

}  // namespace motorhum
