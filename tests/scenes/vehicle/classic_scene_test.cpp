/*
 * Drives the Classic scene of each tag in ClassicCasts through its drop-down menus, its way out
 * and its card in the older menu. The fixture opens the scene anew for each test, and the tests
 * tap widgets by name and read back what shows or what the engine was asked. One more test covers
 * what only the STriple's scene is asked to do.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/rect.h"
#include "platform/ui/widget.h"
#include "scenes/vehicle/classic_casts.h"
#include "scenes/vehicle/vehicles.h"
#include "support/drive.h"

namespace motorhum {
namespace {

using Names = std::set<std::string>;

// For "STriple" this gives "MotorhumScene-STripleClassic".
std::string SceneOf(std::string_view tag) { return VehicleTagged(tag).SceneName() + "Classic"; }

std::vector<std::string> Tags() {
  std::vector<std::string> tags;
  for (const ClassicCast& cast : ClassicCasts()) tags.emplace_back(cast.tag);
  return tags;
}

// The buttons of the drop-downs that show. It fails the test if two of them have one place.
Names Showing(Drive& drive) {
  Names names;
  std::set<std::pair<float, float>> places;
  drive.world().root().Find("drop-downs")->ForEach<Button>([&](Button& button) {
    if (!button.visible()) return;
    // A button's place is its centre on the canvas, and only an exact match of both coordinates
    // counts as the same place.
    const Vec2 place = button.rect().ToCanvas(Vec2{0.5F});
    EXPECT_TRUE(places.emplace(place.x, place.y).second) << button.object().name();
    names.insert(button.object().name());
  });
  return names;
}

class ClassicScene : public testing::TestWithParam<std::string> {
 protected:
  Drive drive_{SceneOf(GetParam())};
};

// A random walk over the menus. The fixed seed repeats the same taps on each run, and the names
// seen on the way must add up to all the buttons that the drop-downs hold.
TEST_P(ClassicScene, ItsMenusStayInStepAndLeadToEveryButton) {
  Names all;
  drive_.world().root().Find("drop-downs")->ForEach<Button>([&](Button& button) {
    all.insert(button.object().name());
    EXPECT_FALSE(button.on_click.empty()) << button.object().name();
  });
  drive_.Tap("options");
  const Names entries = Showing(drive_);

  Names seen;
  Random random(1);
  for (int taps = 0; taps < 1500; ++taps) {
    Names showing = Showing(drive_);
    // Taken before the erasing below, so the buttons that are never tapped still count as seen.
    seen.insert(showing.begin(), showing.end());
    // These leave, or take the customize button away for good.
    for (const char* name : {"main-menu", "quit", "set-2"}) showing.erase(name);
    // Range leaves out its upper end, so about 11 passes in 12 tap a button that shows, and the
    // rest check the options button.
    if (!showing.empty() && random.Range(0, 12) > 0) {
      drive_.Tap(*std::next(showing.begin(), random.Range(0, std::ssize(showing))));
      continue;
    }
    // The first tap must hide all the buttons, and the second must bring back the entries of the
    // first opening, however deep the walk had gone.
    drive_.Tap("options");
    ASSERT_EQ(Showing(drive_), Names{});
    drive_.Tap("options");
    // No menu closes a controller's own drop-down.
    if (entries.contains("exhaust-mode") && drive_.Shows("set-0")) drive_.Tap("exhaust-mode");
    ASSERT_EQ(Showing(drive_), entries);
  }
  EXPECT_EQ(seen, all);
}

TEST_P(ClassicScene, BackRequestsTheStopEvenWhileTheStarterTurnsAndLeavesTheKeyOn) {
  // This reference is read across changes of scene, so the engine's state has to outlive the
  // scene.
  const EngineState& engine = drive_.engine();
  // The request is read before the next frame, in which the controller could act on it.
  const auto leave = [&] {
    drive_.Replay::Press("back");
    const StartRequest request = engine.istartfromtouch;
    drive_.Wait(0.1);
    EXPECT_EQ(drive_.world().scenes().current(), "MainMenu 1");
    return request;
  };
  EXPECT_EQ(leave(), StartRequest::kStopped);

  drive_.Open(SceneOf(GetParam()));
  drive_.Tap("key");
  // The start may take more than one tap. The loop may also end short of kRunning, and the request
  // to stop is expected in either case.
  for (int tries = 0; tries < 3 && engine.istartfromtouch != StartRequest::kRunning; ++tries) {
    drive_.Tap("start");
  }
  EXPECT_EQ(leave(), StartRequest::kStop);
  EXPECT_EQ(engine.ikeyinfromtouch, KeyState::kOn);
}

TEST_P(ClassicScene, ItsCardInTheOlderMenuOpensIt) {
  drive_.Open("ClassicMenu");
  drive_.Press("vehicle-" + GetParam());
  drive_.Step();
  EXPECT_EQ(drive_.world().scenes().current(), SceneOf(GetParam()));
}

// The tag becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(All, ClassicScene, testing::ValuesIn(Tags()),
                         [](const auto& tag) { return tag.param; });

TEST(ClassicSpeedTriple, TheControllersDropDownChangesTheSetAndStaysPutWhileTheEngineRuns) {
  Drive drive(SceneOf("STriple"));
  for (const char* widget : {"options", "vibration", "exhaust-mode", "set-0", "exhaust-mode"}) {
    drive.Tap(widget);
  }
  EXPECT_EQ(drive.probe().sound_set(), 0) << "it opens with the Akra1";
  EXPECT_EQ(drive.engine().ivibrator, 1);

  drive.StartEngine();
  drive.Tap("exhaust-mode");
  EXPECT_FALSE(drive.Shows("set-0"));
  // With the engine running, the tap brings up the warning instead of the sets.
  EXPECT_TRUE(drive.world().root().Find("note")->Find("warning")->visible());
}

}  // namespace
}  // namespace motorhum
