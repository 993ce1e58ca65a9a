/*
 * Drives vehicle scenes by simulated touches, keys and waits, then checks the layout, cameras,
 * paint and dials that result. Tests that need the Stage itself go through Showpiece, which
 * registers a scene of its own and keeps its Stage at hand; the others open a vehicle's named
 * scene with Drive and find objects by name. Input takes effect as frames run, so checks of a
 * movement come after a Step or a Wait.
 */
#include "scenes/vehicle/vehicle_scene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/graphics/camera.h"
#include "platform/graphics/model_instance.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "players/common/sample_player.h"
#include "presentation/vehicle_camera_zoom.h"
#include "scenes/kit/theme.h"
#include "scenes/vehicle/options_fan.h"
#include "support/drive.h"
#include "support/heading.h"

namespace motorhum {
namespace {

// A vehicle's scene with no engine in it.
class Showpiece : public Drive {
 public:
  // Registers the scene before opening it by name. The builder keeps a reference to the vehicle,
  // which must outlive this object. It runs again when the scene is reopened: emplace then drops
  // the old Stage, and references into it go stale.
  explicit Showpiece(const Vehicle& vehicle) {
    world().scenes().Register({"showpiece", [this, &vehicle] {
                                 VehicleScene scene(app().context(), vehicle);
                                 BuildFanMenus(scene);
                                 stage.emplace(scene.stage);
                               }});
    Open("showpiece");
  }

  // Runs after_each once per matching button, so a caller can check the state that each press
  // leaves and not just the last.
  void PressAll(std::string_view prefix, const std::function<void()>& after_each) {
    world().root().ForEach<Button>([&](Button& button) {
      if (!button.object().name().starts_with(prefix)) return;
      button.Press();
      after_each();
    });
  }

  // Of the widgets that show.
  void ExpectRoomForFingers() {
    std::vector<PlacedRect> placed;
    world().ui().Place({{}, kCanvasSize}, placed);
    // The list starts with the space that controls must leave free and grows with each widget
    // passed, so every pair is compared once.
    std::vector<std::pair<std::string, Area>> taken = {
        {"the orbit area and the banner", {{400, 0}, {1500, 960}}}};
    for (const PlacedRect& each : placed) {
      if (!each.rect->widget) continue;
      const std::string& name = each.rect->object().name();
      const Area area{each.centre - each.size / 2.F, each.centre + each.size / 2.F};
      EXPECT_GE(std::min(each.size.x, each.size.y), theme::kTarget) << name;
      // Within gives the common part of two areas: the area itself if nothing sticks out, and an
      // empty one if two widgets keep apart.
      EXPECT_EQ(area.Within({{}, kCanvasSize}), area) << name;
      EXPECT_TRUE(Shows(name)) << name;
      for (const auto& [other, its_area] : taken) {
        EXPECT_TRUE(area.Within(its_area).empty()) << name << " lies on " << other;
      }
      taken.emplace_back(name, area);
    }
  }

  std::optional<Stage> stage;
};

TEST(VehicleScene, NoControlOverlapsAnotherWithEveryPanelOpen) {
  for (const Vehicle& vehicle : AllVehicles()) {
    SCOPED_TRACE(vehicle.tag);
    Showpiece scene(vehicle);
    scene.world().services().ShowRatePrompt();
    if (vehicle.features.settings_window) scene.Tap("settings");
    scene.Tap("options");
    scene.PressAll("option-", [] {});
    // The fan needs time to unfold. That the tunnel button shows proves it did; a closed fan could
    // pass the room check with too few widgets.
    scene.Wait(1.2);
    EXPECT_TRUE(scene.Shows("tunnel"));
    scene.ExpectRoomForFingers();

    scene.Tap("paint");
    scene.ExpectRoomForFingers();
    scene.PressAll("page-", [&] { scene.ExpectRoomForFingers(); });
  }
}

TEST(VehicleScene, TheExhaustViewFacesThePipes) {
  for (const Vehicle& vehicle : AllVehicles()) {
    Showpiece scene(vehicle);
    scene.Tap("exhaust-view");
    scene.Wait(0.5);
    const Vec3 eye = scene.stage->orbit.transform().WorldPosition();
    const Vec3 pipe = scene.stage->model.NodeNamed("exhaust-tip-0").transform().WorldPosition();
    // The rear lies towards lower z. The product is negative when eye and pipe are on opposite
    // sides of the middle: a pipe at x 0.4 and an eye at -1 give -0.4 and fail, while a pipe on
    // the centre line gives 0 and passes.
    EXPECT_LT(eye.z, pipe.z) << vehicle.tag;
    EXPECT_GE(eye.x * pipe.x, 0) << vehicle.tag;
    EXPECT_LT(glm::length(eye), 8.5) << vehicle.tag;
  }
}

TEST(VehicleScene, TheVespasCameraHeedsItsOwnEngineAndNotTheJawas) {
  for (const auto& [revving, turns] :
       {std::pair{"AudioEngineJawa2s", true}, {"AudioEngineVespa2s", false}}) {
    Showpiece scene(VehicleTagged("Vespa"));
    scene.app().run().Engine(revving).rpm1 = 5000;
    const Vec3 before = scene.stage->orbit.transform().position;
    // One finger travels 100 units to the right inside the orbit area that ExpectRoomForFingers
    // keeps free. The Step after each touch gives the camera separate positions to measure a drag
    // from.
    for (const float x : {700.F, 750.F, 800.F}) {
      scene.world().input().PostTouch(0, {x, 600});
      scene.Step();
    }
    EXPECT_EQ(scene.stage->orbit.transform().position != before, turns) << revving;
  }
}

TEST(VehicleScene, SavedPaintGoesOverTheDefaultColourAndTakesALiveryOff) {
  Showpiece scene(VehicleTagged("Hellcat"));
  scene.Step();
  EXPECT_NE(scene.stage->body.main_texture, nullptr);
  for (const char* widget : {"paint", "page-custom", "colour-blue", "save-1"}) scene.Tap(widget);

  // Opening the scene again builds a new Stage, so the blue found next comes from the slot saved
  // above and not from the old material.
  scene.Open("showpiece");
  scene.Step();
  EXPECT_EQ(scene.stage->body.color, (Color{0, 0, 1}));
  EXPECT_EQ(scene.stage->body.main_texture, nullptr);
  for (const char* widget : {"paint", "livery-green"}) scene.Tap(widget);
  EXPECT_EQ(scene.stage->body.main_texture, scene.stage->model.model().FindImage("livery-1"));
}

TEST(VehicleScene, ASwatchShowsTheColourThatItPaints) {
  Showpiece scene(VehicleTagged("Supra"));
  for (const char* widget : {"paint", "swatch-teal"}) scene.Tap(widget);
  const Object& dab = *scene.world().root().Find("swatch-teal")->children().back();
  EXPECT_EQ(dab.Get<Image>()->style.color, scene.stage->body.color);
}

// Only the Corvette's own switch of views leaves the tachometer on the screen.
TEST(VehicleScene, ACarsViewChangesEvenWhileItRevsAndLeavesTheSoundAlone) {
  for (const auto& [name, tachometer_stays] :
       {std::pair{"MotorhumScene-CorvetteZR1", true}, {"MotorhumScene-S1000RR", false}}) {
    SCOPED_TRACE(name);
    Drive drive(name);
    const Object& outside = *drive.world().root().Find("main-camera");
    const Object& tachometer = *drive.world().root().Find("tachometer");
    // The engine must be on its limiter before the view changes, hence the assertion. The throttle
    // is let go by Lift, after the checks, so the view changes while the car still revs.
    drive.StartEngine();
    drive.Slide("throttle", 100);
    ASSERT_TRUE(drive.WaitFor(SoundState::kLimiter));
    drive.Press("console-view");
    EXPECT_FALSE(outside.shown());
    EXPECT_EQ(tachometer.shown(), tachometer_stays);
    EXPECT_EQ(drive.probe().sound_set(), 0);
    drive.Lift();
    drive.Tap("default-view");
    EXPECT_TRUE(outside.shown() && drive.Shows("console-view"));
  }
}

// To the right, as the keyboard movers turn a model by the right arrow and the cameras orbit; the
// ZX-10R's own turns the other way.
TEST(VehicleScene, ATurntableTurnsItsVehicleToTheRight) {
  // At 30 degrees a second, one second of waiting gives 30. The tolerance of 1.5 leaves 0.05
  // seconds of turning for the tap itself.
  for (const auto& [scene, degrees] : {std::pair{"MotorhumScene-Ninja250", 30.F},
                                       {"MotorhumScene-Alto", 30.F},
                                       {"MotorhumScene-S1000RR", 30.F},
                                       {"MotorhumScene-ZX10", -30.F}}) {
    Drive drive(scene);
    const Object& vehicle = *drive.world().root().Find("vehicle");
    const float before = DegreesToTheRight(vehicle);
    drive.Tap("turntable");
    drive.Wait(1);
    EXPECT_NEAR(DegreesToTheRight(vehicle) - before, degrees, 1.5) << scene;
  }
}

// The arrows turn the vehicle as its turntable would, where that turn is about the vertical. The
// other keys would lift it off its stage or tip it over, and the space bar is the starter here.
TEST(VehicleScene, TheArrowsTurnAVehicleOnItsTurntableAndNoOtherKeyMovesIt) {
  const struct {
    const char* scene;
    float right, left;
  } cases[] = {{"MotorhumScene-Ninja250", 30, -30},
               {"MotorhumScene-Alto", 30, -30},
               {"MotorhumScene-S1000RR", 30, 0},  // its left arrow would lay it on its side
               {"MotorhumScene-ZX10", -30, 30}};
  for (const auto& c : cases) {
    Drive drive(c.scene);
    const Object& vehicle = *drive.world().root().Find("vehicle");
    const Transform& pose = vehicle.transform();
    // Holds a key for one second. The Step after the release lets the world take it in before the
    // next key goes down.
    const auto hold = [&drive](Key key) {
      drive.world().input().PostKey(key, true);
      drive.Wait(1);
      drive.world().input().PostKey(key, false);
      drive.Step();
    };
    drive.Step();
    const Vec3 place = pose.WorldPosition();
    for (const auto& [key, degrees] : {std::pair{Key::kRight, c.right}, {Key::kLeft, c.left}}) {
      const float before = DegreesToTheRight(vehicle);
      hold(key);
      EXPECT_NEAR(DegreesToTheRight(vehicle) - before, degrees, 1.5) << c.scene;
      // The vehicle's up axis must stay vertical. Its y is the cosine of the tilt, so 1e-4 allows
      // about 0.8 degrees.
      EXPECT_NEAR((pose.WorldRotation() * kAxisY).y, 1, 1e-4) << c.scene;
      EXPECT_LT(glm::distance(pose.WorldPosition(), place), 1e-4) << c.scene;
    }

    const Quat turned = pose.WorldRotation();
    for (const Key key : {Key::kUp, Key::kDown, Key::kSpace}) hold(key);
    EXPECT_EQ(pose.WorldRotation(), turned) << c.scene;
    EXPECT_LT(glm::distance(pose.WorldPosition(), place), 1e-4) << c.scene;
  }
}

// Its UI controller leaves the body to the painter, whose own first colour is red at 0.3.
TEST(VehicleScene, TheJawaStartsOnItsPaintersOwnShade) {
  Drive drive("MotorhumScene-Jawa");
  drive.Step();
  const Color body =
      drive.world().root().Find("vehicle")->Get<ModelInstance>()->MaterialNamed("body").color;
  // This red of 0.7 and the slider's 0.3 below add up to 1: the value counts as shade, not as
  // brightness.
  EXPECT_NEAR(body.r, 0.7, 1e-5);
  EXPECT_EQ(body.g + body.b, 0);
  drive.Press("paint");
  const auto* shade = dynamic_cast<const Slider*>(drive.world().ui().Find("shade"));
  ASSERT_NE(shade, nullptr);
  EXPECT_NEAR(shade->value(), 0.3, 1e-5);
}

TEST(VehicleScene, ACarsTailLampsGlowOnlyWithTheKeyOn) {
  Drive drive("MotorhumScene-GTRR35");
  const Material& lamp = drive.world().root().Find("taillamps")->Get<MeshRenderer>()->material();
  drive.Wait(0.1);
  EXPECT_EQ(lamp.glow().r, 0);
  drive.Tap("key");
  drive.Wait(0.1);
  EXPECT_GT(lamp.glow().r, 1);
}

TEST(VehicleScene, TheTachometerShowsTheDialSweepOverTheControllersOwnReading) {
  Drive drive("MotorhumScene-ZX10");
  const auto reads = [&drive](std::string_view digits) {
    bool found = false;
    drive.world().root().Find("tachometer")->ForEach<Text>([&](const Text& text) {
      found |= text.text == digits;
    });
    return found;
  };
  drive.Tap("key");
  // The sweep may show 14500 for just a moment, so it is polled for up to 2 seconds and not read
  // at one fixed time.
  EXPECT_TRUE(drive.WaitUntil([&] { return reads("14500"); }, 2));
  drive.Tap("start");
  drive.Wait(3);
  EXPECT_TRUE(reads("1000"));
}

// It would write the engine speed from its standing clip whenever its state came round.
TEST(VehicleScene, NoSceneHoldsAPlayerThatNothingStarts) {
  Drive drive;
  for (const Vehicle& vehicle : AllVehicles()) {
    drive.Open(vehicle.SceneName());
    drive.world().root().ForEach<SamplePlayer>([&](const SamplePlayer& player) {
      EXPECT_TRUE(player.row().started) << player.row().name << " in " << vehicle.tag;
    });
  }
}

TEST(VehicleScene, FlamesComeFromTheSilencerThatShows) {
  Drive drive("MotorhumScene-ZX10");
  const Object& root = drive.world().root();
  for (const auto& [choice, silencer] :
       {std::pair{"carbon", "silencer-2"}, {"set-0", "silencer-0"}}) {
    drive.Press(choice);
    drive.Step();
    // Both silencers have a node of this name, so the search starts at the silencer; from the root
    // it might find the tip of a hidden one.
    const Object& tip = *root.Find(silencer)->Find("exhaust-tip-0");
    EXPECT_TRUE(tip.visible());
    EXPECT_LT(glm::distance(root.Find("flame")->transform().WorldPosition(),
                            tip.transform().WorldPosition()),
              1e-4);
  }
}

// Where a rect lies on the canvas, turned or scaled as it may be.
Area AreaOf(const PlacedRect& placed) {
  // Both sides of the rect add to its extent along each canvas axis. A rect of 100 by 40 after a
  // quarter turn has the axes (0, 1) and (-1, 0), so half is (20, 50) and it spans 40 by 100.
  const Vec2 half =
      (glm::abs(placed.x_axis) * placed.size.x + glm::abs(placed.y_axis) * placed.size.y) / 2.F;
  return {placed.centre - half, placed.centre + half};
}

// The Dial button enlarges the tachometer about its foot, above the banner, and clear of every
// control; a second press brings it back.
TEST(VehicleScene, TheDialButtonGrowsTheTachometerInItsPlace) {
  Drive drive;
  for (const Vehicle& vehicle : AllVehicles()) {
    SCOPED_TRACE(vehicle.tag);
    drive.Open(vehicle.SceneName());
    const Object& tachometer = *drive.world().root().Find("tachometer");
    const auto places = [&] {
      std::vector<PlacedRect> placed;
      drive.world().ui().Place({{}, kCanvasSize}, placed);
      // Starts inside out, low at the canvas's far corner and high at zero, so the first child
      // sets both ends. With no child it stays empty, which the assertion below catches.
      Area card{kCanvasSize, {}};
      std::vector<std::pair<std::string, Area>> controls;
      for (const PlacedRect& each : placed) {
        const Object& object = each.rect->object();
        if (object.parent() == &tachometer) card = card.Around(AreaOf(each));
        if (each.rect->widget && drive.Shows(object.name())) {
          controls.emplace_back(object.name(), AreaOf(each));
        }
      }
      return std::pair{card, controls};
    };
    const Area small = places().first;
    ASSERT_FALSE(small.empty());
    drive.Tap("rev-counter");
    const auto [large, controls] = places();
    EXPECT_NEAR(large.high.x - large.low.x, 1.3F * (small.high.x - small.low.x), 1);
    EXPECT_NEAR(large.high.y - large.low.y, 1.3F * (small.high.y - small.low.y), 1);
    // The sum of both ends is twice the middle, so a difference of 1 is a shift of half a unit.
    EXPECT_NEAR(large.low.x + large.high.x, small.low.x + small.high.x, 1) << "keeps its middle";
    EXPECT_NEAR(large.low.y, small.low.y, 1) << "keeps its foot";
    EXPECT_EQ(large.Within({{}, kCanvasSize}), large);
    for (const auto& [name, area] : controls) {
      EXPECT_TRUE(large.Within(area).empty()) << "it lies on " << name;
    }
    drive.Tap("rev-counter");
    EXPECT_EQ(places().first, small);
  }
}

// Stripes show until they are switched off; loading a slot that was never saved brings them back.
TEST(VehicleScene, TheMustangOpensWithStripesAndAnUnsavedFirstSlotBringsThemBack) {
  Drive drive("MotorhumScene-Mustang");
  std::vector<const Object*> stripes;  // of each body, shown or not
  const std::function<void(const Object&)> collect = [&](const Object& object) {
    if (object.name().starts_with("stripes")) stripes.push_back(&object);
    for (const auto& child : object.children()) collect(*child);
  };
  collect(*drive.world().root().Find("vehicle"));
  // On an empty list both shown and hidden would hold. With stripes present they are not
  // opposites: one stripe on and another off fails both.
  ASSERT_FALSE(stripes.empty());
  const auto shown = [&] {
    return std::ranges::all_of(stripes, [](const Object* each) { return each->shown(); });
  };
  const auto hidden = [&] {
    return std::ranges::none_of(stripes, [](const Object* each) { return each->shown(); });
  };
  drive.Step();
  EXPECT_TRUE(shown());
  for (const char* widget : {"paint", "page-stripes", "stripes"}) drive.Tap(widget);
  EXPECT_TRUE(hidden());
  for (const char* widget : {"page-custom", "load-1"}) drive.Tap(widget);
  EXPECT_TRUE(shown());
  // Had the load shown the stripes but left the switch off, this tap would switch them on again
  // and the check would fail.
  drive.Tap("page-stripes");
  drive.Tap("stripes");
  EXPECT_TRUE(hidden()) << "the switch reads them as on";
}

}  // namespace
}  // namespace motorhum
