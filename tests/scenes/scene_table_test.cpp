/*
 * Opens each scene that the app names and fires its widgets one at a time, first with the engine
 * off and then, where the run has a probe, with it running. FireEveryWidget holds no widget from
 * one pass to the next, because firing one may change the scene. A last test loads scenes by
 * index.
 */
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/slider.h"
#include "scenes/vehicle/vehicles.h"
#include "support/drive.h"

namespace motorhum {
namespace {

std::vector<Widget*> WidgetsOf(Drive& drive) {
  std::vector<Widget*> widgets;
  drive.world().root().ForEach<Widget>([&](Widget& widget) { widgets.push_back(&widget); });
  return widgets;
}

// A button is only pressed. Anything else gets press, drag and release in that order, and a slider
// is also taken to both its ends in between.
void Fire(Widget& widget) {
  if (auto* button = dynamic_cast<Button*>(&widget)) return button->Press();
  widget.on_press.Raise();
  if (auto* slider = dynamic_cast<Slider*>(&widget)) {
    slider->SetValue(slider->max());
    slider->SetValue(slider->min());
  }
  widget.on_drag.Raise(Vec2{0.5F});
  widget.on_release.Raise();
}

// Shown or not. Widgets go by their place in the scene, since some of them leave it.
void FireEveryWidget(Drive& drive, const std::string& scene, bool engine_running) {
  for (std::size_t i = 0;; ++i) {
    if (drive.world().scenes().current() != scene) drive.Open(scene);
    if (engine_running && drive.engine().istartfromtouch != StartRequest::kRunning) {
      // An earlier widget may have left the key on, so it is put back before StartEngine.
      if (drive.engine().ikeyinfromtouch != KeyState::kOff) drive.Press("key");
      drive.Step();
      drive.StartEngine();
    }
    // Gathered after any reopening, since pointers into the scene that was left would dangle.
    const std::vector<Widget*> widgets = WidgetsOf(drive);
    if (i >= widgets.size()) return;
    SCOPED_TRACE(widgets[i]->object().name());
    Fire(*widgets[i]);
    drive.Wait(0.1);
  }
}

class SceneTable : public testing::TestWithParam<std::string> {};

// Drive fails the test at any logged error.
TEST_P(SceneTable, EverySceneOpensByNameAndEveryWidgetFires) {
  Drive drive(GetParam());
  ASSERT_EQ(drive.world().scenes().current(), GetParam());
  const bool has_engine = drive.app().run().probe != nullptr;
  FireEveryWidget(drive, GetParam(), /*engine_running=*/false);
  if (!has_engine) return;
  // A fresh drive, so that nothing the first round changed carries over.
  Drive running(GetParam());
  FireEveryWidget(running, GetParam(), /*engine_running=*/true);
}

INSTANTIATE_TEST_SUITE_P(All, SceneTable, testing::ValuesIn(App().world().scenes().Names()));

TEST(BuildList, EveryIndexOpensItsScene) {
  const std::vector<std::string> expected = {
      "MainMenu 1", "ZX10",    "Ninja250", "CB400",  "S1000RR",     "Alto",  "HowToPlay",
      "Jawa",       "Mustang", "GTRR34",   "GTRR35", "CorvetteZR1", "Vespa", "STriple"};
  Drive drive;
  SceneManager& scenes = drive.world().scenes();
  ASSERT_EQ(scenes.build_list().size(), expected.size());
  // A name that is no scene stands for a vehicle's tag: index 1 gives "ZX10", so
  // "MotorhumScene-ZX10Classic" is expected.
  for (int index = 0; const std::string& name : expected) {
    scenes.Load(index++);
    drive.Wait(0.1);
    EXPECT_EQ(scenes.current(),
              scenes.Has(name) ? name : VehicleTagged(name).SceneName() + "Classic");
  }
}

}  // namespace
}  // namespace motorhum
