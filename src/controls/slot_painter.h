// The painter of a car that keeps three paint jobs in the preferences: colour, shade, metallic
// finish and stripes.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "controls/painter.h"

namespace motorhum {

class SlotPainter : public Painter {
 public:
  static constexpr int kSlots = 3;
  using BySlot = std::array<Object*, kSlots>;

  // Only the Mustang has stripes to show; the others keep the values all the same.
  struct Links {
    Material* stripe_material = nullptr;
    std::vector<Object*> stripes;
    BySlot save_buttons{};  // one of each three shows at a time
    BySlot load_buttons{};
    BySlot saved_notes{};
  };

  // `member` is such as "ChangeColorR35".
  SlotPainter(Object& object, std::string_view member, Material& body);

  static std::span<const PaletteColor> StripePalette();

  void Start() override { LoadMyCar(1); }

  void PaintStripes(int color);
  void StripeOnOff();
  bool stripes_on() const { return iStripestate_ == 1; }
  void SlidervalueMat(float metallic);

  // Slots count from 1. One that was never saved leaves the colours as they are.
  void SaveMyCar(int slot);
  void LoadMyCar(int slot);
  void SaveMyCarNumber() { ShowNext(links.save_buttons, imycar_); }
  void LoadMyCarNumber();

  Links links;

 private:
  static void ShowNext(const BySlot& buttons, int& slot);

  std::string Key(std::string_view value, int slot) const;
  void SetMetallic(float metallic);
  void ShowStripes(bool shown);
  Routine DeactivateCarSaveNote();

  std::string_view prefix_;
  float icolorMetallic_;
  int icolorcounterstripe_ = 1;
  int iStripestate_ = 1;  // -1 while they are off
  int imycar_ = 1;
  int iloadmycar_ = 1;
};

}  // namespace motorhum
