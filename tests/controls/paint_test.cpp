/*
 * Drives the painters and the colour picker and reads what they do from one Material, body_, which
 * the fixture hands to each of them. Painters take a colour number and a shade, and body_ shows
 * the mix at once. The storing test saves through one painter and loads through a second, so the
 * world's preferences are all that links the two.
 */
#include "controls/color_picker.h"
#include "controls/slot_painter.h"
#include "platform/graphics/material.h"
#include "platform/ui/slider.h"
#include "support/bare_world.h"

namespace motorhum {
namespace {

class Paint : public BareWorld {
 protected:
  // Compares within 1e-5, since shades are worked out in floats; a failure prints the colour
  // found.
  testing::AssertionResult BodyIs(Vec3 expected) const {
    const Vec3 actual{body_.color.r, body_.color.g, body_.color.b};
    if (glm::distance(actual, expected) < 1e-5F) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.r << ' ' << actual.g << ' ' << actual.b;
  }

  Material body_;
};

TEST_F(Paint, SlotColoursDarkenAboveZeroAndSomeChangeHueBelow) {
  auto& painter = Shown().Add<SlotPainter>("ChangeColorR34", body_);
  const struct {
    int color;
    float shade;
    // Pick 1 is red: shade 0.3 leaves 1 - 0.3 = 0.7 of it, while -0.5 adds 0.5 of blue. Pick 3
    // stays pure green even at -1. One painter runs through all the cases, so each also starts
    // from the state the last one left.
    Vec3 expected;
  } cases[] = {
      {1, 0.3F, {0.7, 0, 0}}, {1, -0.5F, {1, 0, 0.5}}, {4, -0.5F, {1, 0.4607843, 0.0078431}},
      {3, -1, {0, 1, 0}},     {5, 2, {1, 1, 1}},       {7, 0, {1, 1, 1}}};
  for (const auto& each : cases) {
    painter.Paint(each.color);
    painter.Slidervalue(each.shade);
    EXPECT_TRUE(BodyIs(each.expected)) << each.color << " at " << each.shade;
  }
}

TEST_F(Paint, ASimplePainterStartsOnItsOwnColour) {
  auto& painter = Shown().Add<Painter>(PainterRow::Named("ChangeColorSPTriple"), body_);
  Frames(1);
  EXPECT_TRUE(BodyIs({0.9, 0.9, 0.9}));
  painter.Paint(2);
  EXPECT_TRUE(BodyIs({0, 0.1, 0.9}));
  painter.Slidervalue(-1);
  EXPECT_TRUE(BodyIs({0, 0, 1}));
}

TEST_F(Paint, AnEmptySlotKeepsTheColourAndClearsTheFinish) {
  body_ = {.color = {0.2F, 0.4F, 0.6F}, .metallic = 0.5F};
  auto& painter = Shown().Add<SlotPainter>("ChangeColorCorvette", body_);
  Frames(1);
  painter.Slidervalue(0.5F);
  // Nothing has been picked or stored, so the shade has no colour to work on and the body's own
  // stays.
  EXPECT_TRUE(BodyIs({0.2, 0.4, 0.6}));
  EXPECT_EQ(body_.metallic, 0);
}

TEST_F(Paint, ASlotIsStoredUnderItsKeysAndComesBackWhole) {
  Material stripe_material;
  Object &stripes = Shown(), &note = Hidden();
  auto& painter = Shown().Add<SlotPainter>("ChangeColorMustang", body_);
  // The notes are indexed from 0, so the middle one belongs to slot 2.
  painter.links = {.saved_notes = {nullptr, &note, nullptr}};
  Frames(1);
  painter.Paint(2);
  painter.Slidervalue(0.25F);
  painter.SlidervalueMat(0.8F);
  painter.PaintStripes(3);
  painter.StripeOnOff();
  painter.SaveMyCar(2);
  EXPECT_TRUE(note.shown());
  Wait(1.1);
  EXPECT_FALSE(note.shown());

  const Preferences& prefs = world_.preferences();
  EXPECT_EQ(prefs.GetInt("MustangColour2"), 2);
  EXPECT_EQ(prefs.GetFloat("MustangColourshade2"), 0.25F);
  EXPECT_EQ(prefs.GetFloat("MustangColourMetallic2"), 0.8F);
  EXPECT_EQ(prefs.GetInt("MustangStripecolour2"), 3);
  EXPECT_EQ(prefs.GetInt("MustangStripestate2"), -1);

  // Wipes the body, so that the colour and finish checked below can only come from the
  // preferences.
  body_ = {};
  auto& next_visit = Shown().Add<SlotPainter>("ChangeColorMustang", body_);
  next_visit.links = {&stripe_material, {&stripes}};
  next_visit.LoadMyCar(2);
  // Blue at shade 0.25 is 1 - 0.25 = 0.75.
  EXPECT_TRUE(BodyIs({0, 0, 0.75}));
  EXPECT_EQ(body_.metallic, 0.8F);
  EXPECT_EQ(stripe_material.color, paint::kRed);
  EXPECT_FALSE(stripes.shown());
  next_visit.StripeOnOff();
  EXPECT_TRUE(stripes.shown());
}

TEST_F(Paint, TheShineSliderAlwaysDarkensTheLastPick) {
  auto& shine = Shown().Add<Slider>();
  auto& blue = Shown().Add<ColorPicker>(run_, paint::kBlue);
  auto& picker = Shown().Add<ColorPickerObject>(std::vector{&blue}, shine);
  body_.color = paint::kRed;
  picker.SetData(body_);
  shine.SetValue(0.25F);
  EXPECT_TRUE(BodyIs({0.75, 0, 0}));
  blue.OnPickColor();
  EXPECT_TRUE(BodyIs({0, 0, 1}));
  shine.SetValue(0.5F);
  shine.SetValue(0.1F);
  // The shade applies to the pick, not to the colour already darkened: 1 - 0.1 = 0.9, where
  // darkening the half blue again would give 0.45.
  EXPECT_TRUE(BodyIs({0, 0, 0.9}));
}

}  // namespace
}  // namespace motorhum
