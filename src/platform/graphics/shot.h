// All that the 3D renderer needs for one picture, in world space and free of scene objects.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/graphics/lighting.h"
#include "platform/graphics/material.h"
#include "platform/graphics/model.h"

namespace motorhum {

struct PosedModel {
  // As the file has it, at the origin.
  static PosedModel AtRest(std::shared_ptr<const Model> model);

  // Hides the nodes of that name and all below them.
  void Hide(std::string_view name);
  // The vertices of the nodes that are shown, in the world.
  std::vector<Vec3> ShownPoints() const;

  std::shared_ptr<const Model> model;
  Mat4 to_world{1};
  std::vector<std::optional<Mat4>> nodes;  // each node's way into the world; none while hidden
  std::vector<Material> materials;
};

struct PosedLight {
  Vec3 position{0};
  Vec3 direction{0, 0, -1};
  Vec3 intensity{0};  // linear, at a metre
  float range = 1;
  float cone_degrees = 360;  // from edge to edge
};

// A soft blot that faces the camera.
struct Sprite {
  Vec3 position{0};
  Vec3 stretch{0};  // draws it out by this much to either side
  float radius = 0;
  Vec4 color{0};         // sRGB, premultiplied: with an alpha of 0 it only adds light
  float raggedness = 0;  // 0 is a round halo, 1 a torn wisp
  float seed = 0;        // which wisp
};

struct Viewpoint {
  struct Angle {
    float yaw = 0;    // 0 is from +z, 90 from +x
    float pitch = 0;  // above the ground
    float field_of_view = 40;
  };

  // Stands where `points` are centred in a picture of that aspect and take up that share of it.
  static Viewpoint Framing(std::span<const Vec3> points, const Angle& angle, float aspect,
                           float share);

  Mat4 to_world{1};          // it looks down its -z
  float field_of_view = 40;  // vertical
  // What lies nearer or farther than these is not drawn. They suit vehicles and places in metres.
  float nearest = 0.05F;
  float farthest = 3000;
};

struct Shot {
  Viewpoint viewpoint;
  Lighting lighting;
  std::vector<PosedModel> models;
  std::vector<PosedLight> lights;
  std::vector<Sprite> sprites;
  bool draws_sky = true;  // else what no model covers is left clear
};

}  // namespace motorhum
