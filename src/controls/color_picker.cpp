#include "controls/color_picker.h"

#include "controls/palette.h"
#include "core/audio_controller.h"
#include "platform/graphics/model_instance.h"
#include "platform/scene/object.h"
#include "platform/ui/slider.h"

namespace motorhum {

ColorPickerObject::ColorPickerObject(Object& object, const RunState& run, Slider& shine_slider)
    : Component(object), run_(run), shine_slider_(shine_slider) {
  shine_slider_.on_value_changed.Bind([this](float) { ValueChangeCheck(); });
}

void ColorPickerObject::SetData(Material& material) {
  material_ = &material;
  current_color_ = material.color;
}

void ColorPickerObject::OnPickColor(Color color) {
  current_color_ = color;
  if (material_) material_->color = color;
  PlayClick(run_, Click::kColorChoose);
}

void ColorPickerObject::ValueChangeCheck() {
  if (material_) material_->color = Mix(current_color_, paint::kBlack, shine_slider_.fraction());
}

void ColourButtonScript::Start() {
  if (auto* renderer = object().Get<MeshRenderer>()) renderer->material().color = altColor;
}

}  // namespace motorhum
