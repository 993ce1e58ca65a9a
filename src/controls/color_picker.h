// The free colour picker: swatches that paint the body, and a slider that darkens the last pick.
#pragma once

#include <memory>
#include <vector>

#include "core/run_state.h"
#include "core/singleton.h"
#include "platform/base/math.h"
#include "platform/scene/behaviour.h"

namespace motorhum {

class Slider;
struct Bitmap;
struct Material;

// A swatch. Until it has a material it paints nothing.
class ColorPicker : public Component {
 public:
  ColorPicker(Object& object, RunState& run, Color color)
      : Component(object), run_(run), color_(color) {}

  void OnPickColor() const;
  void SetTextureHellcat() const;

  Material* mat = nullptr;
  std::shared_ptr<const Bitmap> HellcatMainTexture;

 private:
  RunState& run_;
  Color color_;
};

class ColorPickerObject : public Component, public Singleton<ColorPickerObject> {
 public:
  ColorPickerObject(Object& object, std::vector<ColorPicker*> swatches, Slider& shine_slider);

  // Hands the swatches the material to paint, and takes its colour as the first pick.
  void SetData(Material& material);
  void ValueChangeCheck() const;

  Color currentColor;

 private:
  std::vector<ColorPicker*> swatches_;
  Slider& shine_slider_;
  Material* material_ = nullptr;
};

// Gives the image of its own object a fixed colour when the scene starts.
class ColourButtonScript : public Behaviour {
 public:
  using Behaviour::Behaviour;

  void Start() override;

  Color altColor{0, 0, 0};
};

}  // namespace motorhum
