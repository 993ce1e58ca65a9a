/*
 * Maps property names onto plain fields, and converts colours to and from linear light. Each
 * accessor checks the name before it touches its field, so a refused call leaves the material as
 * it was.
 */
#include "platform/graphics/material.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <glm/gtc/color_space.hpp>

namespace motorhum {
namespace {

// Each accessor passes the one name it knows: SetFloat refuses "_MainTex" as well.
void Expect(std::string_view given, std::string_view known) {
  if (given != known) throw std::invalid_argument(fmt::format("A material has no \"{}\"", given));
}

}  // namespace

float Material::GetFloat(std::string_view property) const {
  Expect(property, kMetallic);
  return metallic;
}

void Material::SetFloat(std::string_view property, float value) {
  Expect(property, kMetallic);
  metallic = value;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<const Bitmap> texture) {
  Expect(property, kMainTexture);
  main_texture = std::move(texture);
}

void Material::EnableKeyword(std::string_view keyword) {
  Expect(keyword, kEmission);
  emission = true;
}

void Material::DisableKeyword(std::string_view keyword) {
  Expect(keyword, kEmission);
  // The emissive colour is kept, so enabling the keyword again restores the same glow.
  emission = false;
}

// Drops alpha, and clamps first, so a channel of 1.5 counts as 1.
Vec3 ToLinear(const Color& color) {
  return glm::convertSRGBToLinear(glm::clamp(Vec3{color.r, color.g, color.b}, 0.F, 1.F));
}

Color FromLinear(const Vec4& linear) {
  const Vec3 rgb = glm::convertLinearToSRGB(Vec3{linear}, 2.4F);
  return {rgb.r, rgb.g, rgb.b, linear.a};
}

}  // namespace motorhum
