/*
 * Turns swatch presses and slider moves into writes to one shared material. SetData hands that
 * material to the swatches and to the picker; a press then paints it and records the pick as
 * currentColor, which the slider's callback mixes with black.
 */
#include "controls/color_picker.h"

#include <utility>

#include "controls/palette.h"
#include "core/audio_controller.h"
#include "platform/graphics/material.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace motorhum {

void ColorPicker::OnPickColor() const {
  if (mat) mat->color = color_;
  // Without a picker the swatch still paints. A pick goes on unmixed, wherever the slider stands,
  // until ValueChangeCheck next runs.
  if (auto* picker = ColorPickerObject::Instance(world(), run_)) picker->currentColor = color_;
  PlayClick(run_, Click::kColorChoose);
}

void ColorPicker::SetTextureHellcat() const {
  if (mat) mat->SetTexture(Material::kMainTexture, HellcatMainTexture);
}

ColorPickerObject::ColorPickerObject(Object& object, std::vector<ColorPicker*> swatches,
                                     Slider& shine_slider)
    : Component(object), swatches_(std::move(swatches)), shine_slider_(shine_slider) {
  shine_slider_.on_value_changed.Bind([this](float) { ValueChangeCheck(); });
}

void ColorPickerObject::SetData(Material& material) {
  material_ = &material;
  for (ColorPicker* swatch : swatches_) swatch->mat = &material;
  currentColor = material.color;
}

void ColorPickerObject::ValueChangeCheck() const {
  // Mixing from currentColor rather than from the material keeps repeated slider moves from
  // compounding.
  if (material_) material_->color = Mix(currentColor, paint::kBlack, shine_slider_.fraction());
}

void ColourButtonScript::Start() {
  if (auto* image = object().Get<Image>()) image->style.color = altColor;
}

}  // namespace motorhum
