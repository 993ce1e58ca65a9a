/*
 * Writes a lighting out as GLSL constants, puts them before the shader texts and keeps each
 * compiled shader under its program, its texturing and that constants text. Going back to an
 * earlier lighting thus finds its shaders ready. Pass works out the matrices of one drawing; Begin
 * takes it and marks every shader as not knowing it, and Use then sends the pass's uniforms the
 * first time a shader is wanted. Begin must come before Use, which reads the pass through a
 * pointer. The noise is made once, in the constructor.
 */
#include "platform/render/shading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/base/random.h"
#include "platform/render/scene_shaders.h"

namespace motorhum {
namespace {

constexpr std::size_t kMaxLamps = 4;
constexpr int kNoiseSide = 256;

struct Source {
  std::string_view define;
  std::string_view vertex;
  std::string_view fragment;
};

// In the order of Shading::Program.
constexpr std::array<Source, 9> kSources{
    {{"MATT", glsl::kSurfaceVertex, glsl::kSurfaceFragment},
     {"GLOSSY", glsl::kSurfaceVertex, glsl::kSurfaceFragment},
     {"SCENERY", glsl::kSurfaceVertex, glsl::kSurfaceFragment},
     {"FLOOR", glsl::kSurfaceVertex, glsl::kSurfaceFragment},
     {"MIRRORED", glsl::kSurfaceVertex, glsl::kSurfaceFragment},
     {"SKY", glsl::kScreenVertex, glsl::kSkyFragment},
     {"BLUR", glsl::kScreenVertex, glsl::kBlurFragment},
     {"SHADOW", glsl::kShadowVertex, glsl::kShadowFragment},
     {"SPRITE", glsl::kSpriteVertex, glsl::kSpriteFragment}}};

// A vec3 accepts whole numbers, so a value printed as 1 will do here. Single numbers are printed
// with {:f} elsewhere, so that they read as floats.
std::string Literal(const Vec3& v) { return fmt::format("vec3({}, {}, {})", v.x, v.y, v.z); }

// The two half sides must not be zero, as they are normalised, and should be at right angles. The
// normal is turned away from the origin because Strip only lights rays with a positive way.z. A
// strip at (0, 3, 0) with sides along x and z gets the normal (0, -1, 0), whose dot product is -3,
// so it is flipped to point up.
std::string StripTerm(const StripLight& strip) {
  const Vec3 along = glm::normalize(strip.half_length);
  const Vec3 across = glm::normalize(strip.half_width);
  const Vec3 normal = glm::cross(along, across);
  const Vec3 outward = glm::dot(normal, strip.center) > 0 ? normal : -normal;
  return fmt::format(" + {} * Strip(from, ray, softness, {}, mat3({}, {}, {}), vec2({}, {}), {:f})",
                     Literal(strip.radiance), Literal(strip.center), Literal(along),
                     Literal(across), Literal(outward), glm::length(strip.half_length),
                     glm::length(strip.half_width), strip.spacing);
}

// As constants, not uniforms: most of the strips' arithmetic is by 0 and 1, and compiles away.
std::string ConstantsOf(const Lighting& lighting) {
  std::string text = fmt::format("const int kMaxLamps = {};\n", kMaxLamps);
  const auto add_vector = [&](std::string_view name, const Vec3& value) {
    text += fmt::format("const vec3 {} = {};\n", name, Literal(value));
  };
  const auto add_number = [&](std::string_view name, float value) {
    text += fmt::format("const float {} = {:f};\n", name, value);
  };
  add_vector("kZenith", lighting.sky.zenith);
  add_vector("kHorizon", lighting.sky.horizon);
  add_vector("kGround", lighting.sky.ground);
  add_vector("kSunset", lighting.sky.sunset);
  add_vector("kAmbientAbove", lighting.ambient_above);
  add_vector("kAmbientBelow", lighting.ambient_below);
  add_vector("kKeyDirection", glm::normalize(lighting.key_direction));
  add_vector("kKey", lighting.key);
  add_vector("kFill", lighting.fill);
  add_number("kFog", lighting.fog);
  add_number("kFloorGloss", lighting.floor_gloss);
  add_number("kFloorGrain", lighting.floor_grain);
  add_number("kExposure", lighting.exposure);
  // The macro must stay on one line, so no term may hold a line break; the one that starts kCommon
  // ends it. Without strips it expands to nothing, and Reflected gives the sky alone.
  text += "#define STRIPS(from, ray, softness)";
  for (const StripLight& strip : lighting.strips) text += StripTerm(strip);
  return text;
}

Shader Compile(std::string_view constants, Shading::Program program, bool textured) {
  const Source& source = kSources[static_cast<std::size_t>(program)];
  const std::string head =
      fmt::format("#define {}\n{}{}{}", source.define, textured ? "#define TEXTURED\n" : "",
                  constants, glsl::kCommon);
  return {head + std::string(source.vertex), head + std::string(source.fragment)};
}

// Tiling value noise from 0 to 1, with that many lumps along a side.
float Lumps(int x, int y, int count) {
  // Wrapping the corners makes the noise tile: with 8 lumps, the last cell's right corner is
  // column 8 % 8 = 0, the same as at the left edge. The count in the seed gives each layer its own
  // pattern.
  const auto corner = [count](int column, int row) {
    return Random((row % count * count + column % count) * kNoiseSide + count).Range(0.F, 1.F);
  };
  const Vec2 place = Vec2(x, y) * (static_cast<float>(count) / kNoiseSide);
  const glm::ivec2 cell{place};
  const Vec2 share = glm::smoothstep(0.F, 1.F, glm::fract(place));
  return glm::mix(glm::mix(corner(cell.x, cell.y), corner(cell.x + 1, cell.y), share.x),
                  glm::mix(corner(cell.x, cell.y + 1), corner(cell.x + 1, cell.y + 1), share.x),
                  share.y);
}

// Red is cloudy, green is grit, blue is blotchy.
Texture MakeNoise() {
  std::vector<glm::u8vec4> texels;
  for (int y = 0; y < kNoiseSide; ++y) {
    for (int x = 0; x < kNoiseSide; ++x) {
      // The weights of each sum add up to 1, so the results stay within a byte once scaled by 255.
      const float clouds = 0.5F * Lumps(x, y, 8) + 0.27F * Lumps(x, y, 16) +
                           0.15F * Lumps(x, y, 32) + 0.08F * Lumps(x, y, 64);
      const float blotches =
          0.4F * Lumps(x, y, 5) + 0.3F * Lumps(x, y, 23) + 0.3F * Lumps(x, y, 70);
      texels.emplace_back(Vec4{clouds, Lumps(x, y, kNoiseSide), blotches, 1} * 255.F);
    }
  }
  return {
      {kNoiseSide, kNoiseSide}, Texture::Format::kRgba, texels.data(), Texture::Sampling::kTiled};
}

// Its dot product with (the way to the lamp, 1) is 0 at the cone's edge and 1 well inside.
Vec4 ConeOf(const PosedLight& light) {
  if (light.cone_degrees >= 360) return {0, 0, 0, 1};
  const float edge = std::cos(glm::radians(light.cone_degrees / 2));
  // For a cone of 90 degrees the edge is 0.707 and the divisor 0.205, so full light is reached at
  // a cosine of 0.912, some 24 degrees off the axis. The lower limit keeps a very narrow cone from
  // dividing by zero.
  return Vec4{-light.direction, -edge} / std::max(0.7F * (1 - edge), 1e-4F);
}

void SetLamps(const Shader& shader, std::vector<PosedLight> lights) {
  // The strongest lamps are kept, however far away they are. A stable sort keeps equal ones in the
  // shot's order, so the choice between them does not depend on the sort.
  std::ranges::stable_sort(lights, std::greater{},
                           [](const PosedLight& light) { return glm::length(light.intensity); });
  lights.resize(std::min(lights.size(), kMaxLamps));
  std::vector<Vec4> rows;
  for (const PosedLight& light : lights) {
    rows.insert(
        rows.end(),
        {{light.position, 1 / (light.range * light.range)}, ConeOf(light), {light.intensity, 0}});
  }
  shader.Set("u_lamps", rows);
  shader.Set("u_lamp_count", static_cast<int>(lights.size()));
}

void SetPass(const Shader& shader, const Pass& pass) {
  shader.Set("u_texture", Shading::kTextureUnit);
  shader.Set("u_noise", Shading::kNoiseUnit);
  shader.Set("u_mirror", Shading::kMirrorUnit);
  shader.Set("u_pixel", 1.F / Vec2(pass.size.width, pass.size.height));
  shader.Set("u_to_clip", pass.to_clip);
  // Only the rotation is kept, since a ray of the sky must not depend on where the eye stands.
  shader.Set("u_to_ray", Mat4{glm::mat3{pass.eye_to_world}} * glm::inverse(pass.projection));
  shader.Set("u_eye", pass.eye());

  // Taken from the viewpoint, not from the pass's own eye, so that the mirrored pass is lit from
  // the same side as the picture. The 0 makes it turn without moving.
  const Vec4 over_the_left_shoulder{-0.5F, 0.3F, 0.81F, 0};
  shader.Set("u_fill_direction", Vec3{pass.shot.viewpoint.to_world * over_the_left_shoulder});
  SetLamps(shader, pass.shot.lights);
}

}  // namespace

// The floor is the plane y = 0: an eye at (0, 2, 5) is mirrored to (0, -2, 5). As the whole matrix
// is scaled, a point lands where its mirror image would in the picture, so the floor can look it
// up at its own pixel. The flip also reverses the winding of triangles.
Pass::Pass(const Shot& of, Size into, bool in_floor)
    : shot(of),
      size(into),
      mirrored(in_floor),
      eye_to_world(glm::scale(Mat4{1}, {1, mirrored ? -1 : 1, 1}) * shot.viewpoint.to_world),
      projection(glm::perspective(glm::radians(shot.viewpoint.field_of_view), size.aspect(),
                                  shot.viewpoint.nearest, shot.viewpoint.farthest)),
      to_clip(projection * glm::inverse(eye_to_world)) {}

Shading::Shading() : noise_(MakeNoise()) {}

void Shading::Begin(const Pass& pass) {
  pass_ = &pass;
  noise_.Bind(kNoiseUnit);
  constants_ = ConstantsOf(pass.shot.lighting);
  for (auto& [key, entry] : entries_) entry.knows_pass = false;
}

const Shader& Shading::Use(Program program, bool textured) {
  // Looking up by references spares a copy of the long constants text; one is made only for a new
  // entry.
  auto found = entries_.find(std::tie(program, textured, constants_));
  if (found == entries_.end()) {
    found = entries_
                .emplace(Key{program, textured, constants_},
                         Entry{Compile(constants_, program, textured)})
                .first;
  }
  Entry& entry = found->second;
  entry.shader.Use();
  if (!std::exchange(entry.knows_pass, true)) SetPass(entry.shader, *pass_);
  return entry.shader;
}

}  // namespace motorhum
