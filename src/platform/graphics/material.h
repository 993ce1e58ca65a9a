// How a surface looks: metallic-roughness shading under an optional clear coat.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/math.h"
#include "platform/graphics/bitmap.h"

namespace motorhum {

struct Material {
  static constexpr std::string_view kMetallic = "_Metallic";
  static constexpr std::string_view kMainTexture = "_MainTex";
  static constexpr std::string_view kEmission = "_EMISSION";

  // Access by property name. Any name but the three above throws std::invalid_argument.
  float GetFloat(std::string_view property) const;
  void SetFloat(std::string_view property, float value);
  void SetTexture(std::string_view property, std::shared_ptr<const Bitmap> texture);
  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);

  // The light that it gives off now, linear.
  Vec3 glow() const { return emission ? emissive : Vec3{0}; }

  std::string name;
  Color color;
  std::shared_ptr<const Bitmap> main_texture;  // multiplies the colour
  float metallic = 0;
  float roughness = 0.5F;
  float clearcoat = 0;
  float clearcoat_roughness = 0;
  Vec3 emissive{0};  // linear; lamps go well above 1
  bool emission = true;
  bool transparent = false;  // by the colour's alpha
  bool double_sided = false;
};

// Between sRGB, in which colours are chosen, and the linear values that light adds up in.
Vec3 ToLinear(const Color& color);
Color FromLinear(const Vec4& linear);

}  // namespace motorhum
