/*
 * Keeps a colour number and a shade, and repaints the body from both whenever either changes. Rows
 * give each simple painter its palette and starting values. Start, Paint and Slidervalue all end
 * in ColourRefresh, the one place that writes the material, so a new colour keeps the shade and a
 * slider move keeps the colour.
 */
#include "controls/painter.h"

#include <iterator>

#include "platform/base/log.h"
#include "platform/graphics/material.h"
#include "presentation/member_row.h"

namespace motorhum {
namespace {

// Names repeat: two constants are called "blue" and two "grey", so a name alone does not tell them
// apart.
constexpr PaletteColor kRed{"red", paint::kRed, paint::kBlack};
constexpr PaletteColor kBlue{"blue", paint::kBlue, paint::kBlack};
constexpr PaletteColor kBlueToGreen{"blue", paint::kBlue, paint::kGreen};
constexpr PaletteColor kGreen{"green", paint::kGreen, paint::kBlack};
constexpr PaletteColor kYellow{"yellow", paint::kYellow, paint::kBlack};
constexpr PaletteColor kGreyFromWhite{"grey", paint::kWhite, paint::kBlack};
constexpr PaletteColor kGrey{"grey", paint::kGrey, paint::kBlack};
constexpr PaletteColor kBlack{"black", paint::kBlack, paint::kWhite};
constexpr PaletteColor kWhite{"white", paint::kWhite, paint::kBlack};

// Order matters in these palettes, because a colour's number is its position counted from 1.
// Number 6 is black here, grey in kAlto and white in kHuracan.
constexpr PaletteColor kZx10[] = {kRed, kBlue, kGreen, kYellow, kGreyFromWhite, kBlack};
constexpr PaletteColor kAlto[] = {
    kRed.Logging("Colour Red"), kBlue.Logging("Colour Blue"), kGreen, kYellow, kBlack, kGrey};
constexpr PaletteColor kHuracan[] = {kRed, kBlue, kGreen, kYellow, kBlack, kWhite};
constexpr PaletteColor kLightBike[] = {kRed, kBlue, kGreen, kYellow, kGreyFromWhite, kWhite};
constexpr PaletteColor kTriple[] = {kRed, kBlueToGreen, kGreen, kYellow, kGreyFromWhite, kBlack};
constexpr PaletteColor kVespa[] = {kRed, kBlueToGreen, kGreen, kYellow, kGreyFromWhite, kWhite};
constexpr PaletteColor kFlat[] = {
    {.name = "black", .pure = paint::kBlack, .log_line = "Colour Change"},
    {.name = "green", .pure = paint::kGreen, .log_line = "Colour Change"},
    {.name = "grey", .pure = paint::kGrey, .log_line = "Colour Change"},
};

// clang-format off
constexpr PainterRow kSimplePainters[] = {
    {"ChangeColour",        kZx10,      3, 0.1F},
    {"ChangeColourAlto",    kAlto,      6, 0, true},
    {"ChangeColourHuracan", kHuracan,   1, 0.3F},
    {"ChangeColourN250",    kLightBike, 2, 0.3F},
    {"ChangeColorI4",       kLightBike, 1, 0.3F},
    {"ChangeColorSPTriple", kTriple,    5, 0.1F},
    {"ChangeColorVespa2s",  kVespa,     2, 0.3F},
    {"ChangeColorZX102",    kFlat,      0, 0},
};
// clang-format on

}  // namespace

const PainterRow& PainterRow::Named(std::string_view name) {
  return MemberRow(kSimplePainters, name);
}

// The row is kept by reference and must outlive the painter. A first_color of 0, as in
// ChangeColorZX102, leaves the body as it is until Paint gets a valid number.
Painter::Painter(Object& object, const PainterRow& row, Material& body)
    : Behaviour(object),
      body_(body),
      icolorcounter_(row.first_color),
      icolorshade_(row.first_shade),
      row_(row) {}

void Painter::Paint(int color) {
  icolorcounter_ = color;
  ColourRefresh();
}

void Painter::Slidervalue(float shade) {
  icolorshade_ = shade;
  ColourRefresh();
  if (row_.logs_color) log::Debug("Icolorcounter={}", icolorcounter_);
}

void Painter::ColourRefresh() {
  // With six colours, 1 to 6 pass, and 4 reads index 3. A rejected number stays stored, so slider
  // moves paint nothing either until a valid one arrives.
  if (icolorcounter_ < 1 || icolorcounter_ > std::ssize(palette())) return;
  const PaletteColor& color = palette()[icolorcounter_ - 1];
  body_.color = color.Shaded(icolorshade_);
  if (!color.log_line.empty()) log::Debug("{}", color.log_line);
}

}  // namespace motorhum
