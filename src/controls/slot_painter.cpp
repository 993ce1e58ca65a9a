/*
 * Paints a car's body and stripes and stores the result in numbered preference slots. Saving
 * writes five values, each under a key of its own for the car and slot. Loading first reads them
 * back into the same fields, some of which are inherited, and then repaints from those fields. The
 * setters for metallic and stripes change field and scene together, so that a save stores what is
 * on show.
 */
#include "controls/slot_painter.h"

#include <iterator>

#include <fmt/core.h>

#include "platform/base/log.h"
#include "platform/graphics/material.h"
#include "platform/scene/world.h"
#include "presentation/member_row.h"

namespace motorhum {
namespace {

struct SlotPainterRow {
  std::string_view name;
  std::string_view key_prefix;
  float first_metallic;
};

constexpr SlotPainterRow kSlotPainters[] = {
    {"ChangeColorMustang", "Mustang", 0},
    {"ChangeColorCorvette", "Corvette", 0.35F},
    {"ChangeColorR34", "R34", 0},
    {"ChangeColorR35", "R35", 0.35F},
};

// Saved slots hold positions in these two palettes, so their order is fixed.
constexpr PaletteColor kBodyColors[] = {
    {"red", paint::kRed, paint::kBlack, paint::kMagenta, "INside Red Colour"},
    {"blue", paint::kBlue, paint::kBlack, paint::kGreen},
    {"green", paint::kGreen, paint::kBlack},
    {"yellow", paint::kYellow, paint::kBlack, paint::kRed},
    {"black", paint::kBlack, paint::kWhite},
    {"white", paint::kWhite, paint::kBlack},
};
// The order differs from the body's: black comes first here and red comes first there, so a
// position in one palette means another colour in the other.
constexpr PaletteColor kStripeColors[] = {
    {"black", paint::kBlack}, {"white", paint::kWhite},   {"red", paint::kRed},
    {"blue", paint::kBlue},   {"yellow", paint::kYellow}, {"green", paint::kGreen},
};
constexpr PainterRow kBody{{}, kBodyColors, 1, 0.3F};

// Slots count from 1 but the arrays by slot from 0, so this test has to pass before slot - 1 is
// used as an index.
bool IsSlot(int slot) { return slot >= 1 && slot <= SlotPainter::kSlots; }

}  // namespace

// The prefix is a view of a string literal in the table, so it stays valid for as long as the
// painter lives.
SlotPainter::SlotPainter(Object& object, std::string_view member, Material& body)
    : Painter(object, kBody, body),
      prefix_(MemberRow(kSlotPainters, member).key_prefix),
      icolorMetallic_(MemberRow(kSlotPainters, member).first_metallic) {}

std::span<const PaletteColor> SlotPainter::StripePalette() { return kStripeColors; }

void SlotPainter::PaintStripes(int color) {
  // The number is kept before the test, so a car without stripe material still has it to save. A
  // number outside the palette is kept too but changes no colour. A 3 picks entry 2, which is red.
  icolorcounterstripe_ = color;
  if (links.stripe_material && color >= 1 && color <= std::ssize(kStripeColors)) {
    links.stripe_material->color = kStripeColors[color - 1].pure;
  }
}

void SlotPainter::StripeOnOff() { ShowStripes(!stripes_on()); }

void SlotPainter::SlidervalueMat(float metallic) {
  log::Debug("Inside Metallic");
  SetMetallic(metallic);
}

void SlotPainter::SaveMyCar(int slot) {
  log::Debug("Save ColourMetallic={}", icolorMetallic_);
  if (IsSlot(slot)) {
    Preferences& prefs = world().preferences();
    prefs.SetInt(Key("Colour", slot), icolorcounter_);
    prefs.SetFloat(Key("Colourshade", slot), icolorshade_);
    prefs.SetFloat(Key("ColourMetallic", slot), icolorMetallic_);
    prefs.SetInt(Key("Stripecolour", slot), icolorcounterstripe_);
    prefs.SetInt(Key("Stripestate", slot), iStripestate_);
    SetShown(links.saved_notes[slot - 1], true);
  }
  // This runs for an invalid slot as well, although nothing has been written then and no note
  // shown.
  StartRoutine("DeactivateCarSaveNote", DeactivateCarSaveNote());
}

void SlotPainter::LoadMyCar(int slot) {
  if (IsSlot(slot)) {
    const Preferences& prefs = world().preferences();
    icolorcounter_ = prefs.GetInt(Key("Colour", slot));
    icolorshade_ = prefs.GetFloat(Key("Colourshade", slot));
    SetMetallic(prefs.GetFloat(Key("ColourMetallic", slot)));
    if (slot == 1) log::Debug("Load ColourMetallic={}", icolorMetallic_);
    icolorcounterstripe_ = prefs.GetInt(Key("Stripecolour", slot));

    const int stripes = prefs.GetInt(Key("Stripestate", slot));
    const bool first_slot_unsaved = stripes == 0 && slot == 1;
    // A stored 1 shows the stripes and -1 hides them. A 0 shows them for slot 1, but for slots 2
    // and 3 leaves them as they were.
    if (stripes == 1 || stripes == -1 || first_slot_unsaved) ShowStripes(stripes != -1);
    if (slot <= 2) log::Debug("Load Stripestate{}={}", slot, iStripestate_);
  }
  log::Debug("Stripestate ={}", iStripestate_);
  // The repaint also happens for an invalid slot, with the values that the fields already held.
  ColourRefresh();
  PaintStripes(icolorcounterstripe_);
}

void SlotPainter::LoadMyCarNumber() {
  ShowNext(links.load_buttons, iloadmycar_);
  log::Debug("iloadmycar = {}", iloadmycar_);
}

void SlotPainter::ShowNext(const BySlot& buttons, int& slot) {
  // Goes round 1, 2, 3 and back to 1, as 3 % 3 + 1 is 1. The caller's own counter is changed, so
  // the save and load buttons advance separately. This changes which button shows and neither
  // saves nor loads.
  slot = slot % kSlots + 1;
  for (int each = 1; each <= kSlots; ++each) SetShown(buttons[each - 1], each == slot);
}

std::string SlotPainter::Key(std::string_view value, int slot) const {
  // The R35's body colour in slot 2 is kept under "R35Colour2". Changing a prefix or a value's
  // name would cut off the paint jobs already saved.
  return fmt::format("{}{}{}", prefix_, value, slot);
}

void SlotPainter::SetMetallic(float metallic) {
  icolorMetallic_ = metallic;
  body_.SetFloat(Material::kMetallic, metallic);
}

void SlotPainter::ShowStripes(bool shown) {
  // Off is stored as -1 and not 0, because LoadMyCar takes a 0 in slot 1 to mean that the stripes
  // show.
  iStripestate_ = shown ? 1 : -1;
  for (Object* stripes : links.stripes) SetShown(stripes, shown);
}

Routine SlotPainter::DeactivateCarSaveNote() {
  co_await Seconds{1};
  // The routine is not told which slot was saved, so it hides the notes of all three.
  for (Object* note : links.saved_notes) SetShown(note, false);
}

}  // namespace motorhum
