// The shaders of the 3D view, each compiled for a place's lighting when first needed, and the
// uniforms of a pass.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "platform/graphics/shot.h"
#include "platform/render/gl_objects.h"

namespace motorhum {

// One drawing of a shot: the picture itself, or what its floor mirrors.
struct Pass {
  Pass(const Shot& of, Size into, bool in_floor);

  const Shot& shot;
  Size size;
  bool mirrored;
  Mat4 eye_to_world;
  Mat4 projection;
  Mat4 to_clip;

  Vec3 eye() const { return eye_to_world[3]; }
};

class Shading {
 public:
  enum class Program { kMatt, kGlossy, kScenery, kFloor, kMirrored, kSky, kBlur, kShadow, kSprite };

  static constexpr int kTextureUnit = 0;
  static constexpr int kNoiseUnit = 1;
  static constexpr int kMirrorUnit = 2;

  Shading();

  // `pass` must live until the next call.
  void Begin(const Pass& pass);
  // The shader, in use and with the uniforms of the pass set.
  const Shader& Use(Program program, bool textured = false);

 private:
  using Key = std::tuple<Program, bool, std::string>;

  struct Entry {
    Shader shader;
    bool knows_pass = false;
  };

  Texture noise_;
  std::map<Key, Entry, std::less<>> entries_;
  std::string constants_;
  const Pass* pass_ = nullptr;
};

}  // namespace motorhum
