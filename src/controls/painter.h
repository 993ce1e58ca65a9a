// Paints a vehicle's body from a palette and a shade slider. On its own it is a simple painter,
// which forgets its colour with the scene.
#pragma once

#include <span>
#include <string_view>

#include "controls/palette.h"
#include "platform/scene/behaviour.h"

namespace motorhum {

struct Material;

struct PainterRow {
  // Of a simple painter, such as "ChangeColourAlto".
  static const PainterRow& Named(std::string_view name);

  std::string_view name;
  std::span<const PaletteColor> palette;
  int first_color;
  float first_shade;
  bool logs_color = false;  // at each move of the shade slider
};

class Painter : public Behaviour {
 public:
  Painter(Object& object, const PainterRow& row, Material& body);

  void Start() override { ColourRefresh(); }

  // Colours count from 1. A number outside the palette paints nothing.
  void Paint(int color);
  void Slidervalue(float shade);
  void ColourRefresh();

  std::span<const PaletteColor> palette() const { return row_.palette; }
  float shade() const { return icolorshade_; }

 protected:
  Material& body_;
  int icolorcounter_;
  float icolorshade_;

 private:
  const PainterRow& row_;
};

}  // namespace motorhum
