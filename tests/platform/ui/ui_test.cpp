/*
 * Plays fingers on a canvas and checks which widget takes them, what it reports and how it looks.
 * Stage sets up a world with one button whose handlers append to a string, so the order of events
 * can be compared as text. Touch and Lift post input and step one frame, which is when the widgets
 * answer. Many cases are tables of changes, each made to a fresh Stage before or during a tap.
 */
#include "platform/ui/ui.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/slider.h"

namespace motorhum {
namespace {

constexpr Vec2 kSpot{500, 500};
constexpr Vec2 kAway{1500, 500};

Object& Box(Object& parent, std::string name, Vec2 centre, Vec2 size = {100, 100}) {
  Object& object = parent.AddChild(std::move(name));
  // The place is relative to the parent, so it is a point of the canvas only while the parent lies
  // unturned and unscaled at the origin.
  object.transform().position = Vec3(centre, 0);
  object.Add<Rect>(size);
  return object;
}

// One button at kSpot, inside a holder at the canvas's origin.
struct Stage {
  Stage() {
    screen.Add<Canvas>();
    button.on_press.Bind([this] { events += "press "; });
    button.on_release.Bind([this] { events += "release "; });
    button.on_click.Bind([this] { events += "click"; });
  }

  // For a finger that is already down this is a move, not a new press.
  void Touch(Vec2 point, FingerId finger = 0) {
    world.input().PostTouch(finger, point);
    world.Step();
  }
  void Lift(FingerId finger = 0) {
    world.input().PostLift(finger);
    world.Step();
  }

  World world;
  // These members build on one another in the order they are declared: the screen needs the world,
  // the holder the screen, the button the holder.
  Object& screen = world.AddObject("screen");
  Object& holder = screen.AddChild("holder");
  Button& button = Box(holder, "button", kSpot).Add<Button>();
  std::string events;
};

struct Change {
  const char* name;
  std::function<void(Stage&)> make;
  const char* events;
};

TEST(Button, TakesATapOnlyWhereItShowsAndIsFree) {
  const char* const tapped = "press release click";
  // In the two cases below that change the holder's shape, the button misses kSpot or is cut off
  // there. Turned by 30 degrees about the origin, its centre moves from (500, 500) to about (183,
  // 683); and a clip of size 200 at the origin does not reach as far as 500.
  const Change changes[] = {
      {"none", [](Stage&) {}, tapped},
      {"under a plain image", [](Stage& s) { Box(s.screen, "", kSpot).Add<Image>(); }, tapped},
      {"under a faded-out widget",
       [](Stage& s) {
         Object& over = Box(s.screen, "", kSpot);
         // A later sibling lies on top, and a button there would take the tap, but at an alpha of
         // 0 its group lets the touch through.
         over.Add<Button>();
         over.Add<CanvasGroup>(0.F);
       },
       tapped},
      {"hidden", [](Stage& s) { s.holder.Hide(); }, ""},
      {"not interactable", [](Stage& s) { s.button.interactable = false; }, ""},
      {"in a locked group", [](Stage& s) { s.holder.Add<CanvasGroup>(1.F, false); }, ""},
      {"scaled to nothing", [](Stage& s) { s.button.transform().scale = Vec3{0}; }, ""},
      {"turned away by its parent", [](Stage& s) { s.holder.transform().Rotate(kAxisZ, 30); }, ""},
      {"clipped", [](Stage& s) { s.holder.Add<Rect>(Vec2{200}).clips = true; }, ""},
      {"under a panel", [](Stage& s) { Rect::Of(Box(s.screen, "", kSpot)).blocks_touches = true; },
       ""},
  };
  for (const Change& change : changes) {
    Stage stage;
    change.make(stage);
    stage.Touch(kSpot);
    stage.Lift();
    EXPECT_EQ(stage.events, change.events) << change.name;
  }
}

TEST(Button, IsReleasedWithoutAClickWhenTheTapGoesAstray) {
  const Change changes[] = {
      {"the finger leaves", [](Stage& s) { s.Touch(kAway); }, "press release "},
      {"it is hidden", [](Stage& s) { s.holder.Hide(); }, "press release "},
      {"focus is lost", [](Stage& s) { s.world.input().PostFocusLost(); }, "press release "},
      {"it is destroyed",
       [](Stage& s) {
         s.holder.Destroy();
         // A frame passes with the button gone and the finger still down; the lift after it must
         // not bring a release.
         s.world.Step();
       },
       "press "},
  };
  for (const Change& change : changes) {
    Stage stage;
    stage.Touch(kSpot);
    change.make(stage);
    stage.Lift();
    EXPECT_EQ(stage.events, change.events) << change.name;
  }
}

TEST(Button, ShowsTheColourOfItsState) {
  Stage stage;
  // No two are alike, so showing the wrong state cannot pass unseen.
  const StateColors colors{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}};
  stage.button.colors = colors;
  stage.button.target = &stage.button.object().Add<Image>();
  const auto settled = [&stage] {
    // Gives a change of colour a few frames to finish.
    for (int frame = 0; frame < 8; ++frame) stage.world.Step();
    return stage.button.target->tint;
  };
  EXPECT_EQ(settled(), colors.normal);
  stage.world.input().PostHover(kSpot);
  EXPECT_EQ(settled(), colors.highlighted);
  stage.Touch(kSpot);
  // Checked after the single frame of the touch: the pressed colour is there at once.
  EXPECT_EQ(stage.button.target->tint, colors.pressed);
  stage.Lift();
  stage.button.interactable = false;
  EXPECT_EQ(settled(), colors.disabled);
}

TEST(Button, AHandlerThatThrowsIsLoggedAndTheFrameGoesOn) {
  Stage stage;
  stage.button.on_click.Bind([] { throw std::runtime_error("broken"); });
  std::string logged;
  const log::Capture capture([&logged](log::Level, std::string_view line) { logged = line; });
  stage.Touch(kSpot);
  stage.Lift();
  // The line starts with the name of the object whose handler threw.
  EXPECT_EQ(logged, "button: broken");
}

TEST(Slider, JumpsToTheFingerAndReachesItsValuesExactly) {
  for (const float top : {100.F, 110.F}) {
    Stage stage;
    auto& slider = Box(stage.screen, "", kAway, {96, 613})
                       .Add<Slider>(SliderRange{.max = top}, Axis::kVertical);
    slider.SetParts(nullptr, nullptr, 37);
    std::vector<float> heard;
    slider.on_value_changed.Bind([&heard](float value) { heard.push_back(value); });
    // One finger presses and then moves. The second 50 changes nothing and is not heard.
    for (const float value : {50.F, 50.F, top, 7.F}) stage.Touch(slider.PointAt(value));
    // Far off the slider, but the finger still holds it, so the value stops at the lower end, 0.
    stage.Touch({0, -300});
    EXPECT_EQ(heard, (std::vector<float>{50, top, 7, 0}));
  }
}

TEST(Ui, TwoFingersWorkTwoWidgetsAndAnOverlayDoesNotTakeThemAway) {
  Stage stage;
  auto& slider = Box(stage.screen, "", kAway).Add<Slider>();
  stage.Touch(slider.PointAt(0.25F), 0);
  stage.Touch(kSpot, 1);
  stage.Lift(1);
  EXPECT_EQ(stage.events, "press release click");

  Object& overlay = stage.world.AddObject("overlay");
  overlay.Add<Canvas>(Canvas::kDialogLayer);
  Rect::Of(Box(overlay, "", kAway)).blocks_touches = true;
  // A new tap could not reach the slider under the overlay, so there is no point to give.
  EXPECT_FALSE(stage.world.ui().TapPoint(slider));
  // The finger that took hold before the overlay came keeps the slider and can still move it.
  stage.Touch(slider.PointAt(1), 0);
  EXPECT_EQ(slider.value(), 1);
  stage.Lift(0);
  EXPECT_FALSE(slider.held());
}

TEST(Ui, AHigherLayerLiesOverACanvasMadeLater) {
  Stage stage;
  Object& below = stage.world.AddObject("below");
  // Made after the stage's canvas, this one would lie on top if the order of creation decided; its
  // lower layer puts it beneath.
  below.Add<Canvas>(Canvas::kSceneLayer - 1);
  Box(below, "", kSpot).Add<Button>();
  EXPECT_EQ(stage.world.ui().WidgetAt(kSpot), &stage.button);
}

TEST(Ui, FindsTheNamesakeThatShows) {
  Stage stage;
  stage.holder.Hide();
  // While no namesake shows, the hidden button is still found; once one does, below, it is
  // preferred.
  EXPECT_EQ(stage.world.ui().Find("button"), &stage.button);
  auto& namesake = Box(stage.screen, "button", kAway).Add<Button>();
  EXPECT_EQ(stage.world.ui().Find("button"), &namesake);
  EXPECT_EQ(stage.world.ui().Find("other"), nullptr);
}

TEST(CanvasView, CentresTheCanvasInAWiderWindow) {
  const CanvasView view{{1200, 540}};
  // The canvas takes 960 of the 1200 units of width and leaves (1200 - 960) / 2 = 120 on either
  // side. The window's y runs down and the canvas's runs up, so the bottom left corner, at y =
  // 540, is the canvas's origin.
  EXPECT_EQ(view.ToCanvas({120, 540}), Vec2(0, 0));
  EXPECT_EQ(view.ToCanvas({1080, 0}), kCanvasSize);
}

}  // namespace
}  // namespace motorhum
