// The free colour picker: swatches that paint the body, and a slider that darkens the last pick.
#pragma once

#include "core/run_state.h"
#include "platform/base/math.h"
#include "platform/scene/behaviour.h"

namespace motorhum {

class Slider;
struct Material;

class ColorPickerObject : public Component {
 public:
  ColorPickerObject(Object& object, const RunState& run, Slider& shine_slider);

  // Takes the material to paint, and its colour as the first pick. Until then nothing is painted.
  void SetData(Material& material);
  void OnPickColor(Color color);  // a swatch
  void ValueChangeCheck();

 private:
  const RunState& run_;
  Slider& shine_slider_;
  Material* material_ = nullptr;
  Color current_color_;
};

// Gives the mesh of its own object a fixed colour when the scene starts.
class ColourButtonScript : public Behaviour {
 public:
  using Behaviour::Behaviour;

  void Start() override;

  Color altColor{0, 0, 0};
};

}  // namespace motorhum
