// A finished model: its nodes, and the materials and images that they name.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "assets/shapes/mesh.h"

namespace motorhum::shapes {

// glTF's metallic-roughness material. Colours are linear.
struct Finish {
  Vec3 color{1};
  float alpha = 1;  // below 1 it is blended
  float metallic = 0;
  float roughness = 0.5F;
  float clearcoat = 0;
  Vec3 glow{0};
  float glow_strength = 1;
  bool double_sided = false;
  std::string image;  // multiplies the colour; empty for none
};

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // sRGB, top row first
};

struct Design {
  Node root;
  std::map<std::string, Finish> materials;  // only those in use are written
  std::map<std::string, Picture> images;    // all are written
};

}  // namespace motorhum::shapes
