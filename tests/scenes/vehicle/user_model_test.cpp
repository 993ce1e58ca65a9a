// A user's own models, as tools outside the project write them: what the scene draws, and what the
// user is told.
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/graphics/model_instance.h"
#include "support/drive.h"
#include "support/small_model.h"
#include "support/temp_folder.h"

namespace motorhum {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The small model's text, with the lamps and the pipe that every vehicle needs.
std::string Lamped() {
  // The edits rename the door and turn the handle into the taillamps, with a new node added after
  // it. The 2 in "children" is an index into glTF's list of nodes, so exhaust-tip-0 must be the
  // third node there.
  return Edited(
      std::string(kSmallModel),
      {{R"("name": "door")", R"("name": "headlamps")"},
       {R"("name": "handle", "mesh": 0, "translation": [2, 0, 0]})",
        R"("name": "taillamps", "mesh": 0, "children": [2]}, {"name": "exhaust-tip-0"})"}});
}

// With its paint under another name.
std::string RenamedPaint() {
  // Built on Lamped so that the paint is the only thing to warn of; the small model alone would
  // lack the lamps and the pipe too.
  return GlbOf(Edited(Lamped(), {{R"("name": "body")", R"("name": "Paint")"}}), SmallBuffer());
}

// One case: bytes is written as the model file of vehicle, whose scene is then opened.
struct UserModel {
  std::string_view case_name;
  std::string_view vehicle;
  std::string bytes;
  std::vector<std::string_view> words;  // of the one warning
  std::string_view drawn_node;          // which shows whose model is drawn
};

// A model that merely lacks parts is still drawn, as its door or headlamps show. The one that
// needs an extension cannot be read, so the made model is drawn, told by console-screen, a node
// that the small model lacks.
TEST(UserModels, AreWarnedOfOnceForWhatTheyLackOrNeed) {
  const UserModel cases[] = {
      {"nodes merged into one",
       "ZX10",
       SmallGlb(),
       {"the nodes headlamps, taillamps, exhaust-tip-0, silencer-0, silencer-1, silencer-2,",
        " wheel-front, wheel-rear, console-camera, console-screen; without them:",
        "lamps always lit", "pops at the middle of the vehicle", "one look for every exhaust",
        "console view from the middle of the vehicle"},
       "door"},
      {"paint material renamed",
       "Supra",
       RenamedPaint(),
       {"it lacks the material body; without it: no paint"},
       "headlamps"},
      {"liveries whose images have lost their names",
       "Hellcat",
       WithImages(Lamped(), {RedPng(1, 1), RedPng(1, 1), RedPng(1, 1)}),
       {"it lacks the images livery-0, livery-1, livery-2; without them: liveries plain white"},
       "headlamps"},
      {"compressed",
       "ZX10",
       SmallGlb(
           R"("asset": {"version": "2.0"})",
           R"("asset": {"version": "2.0"}, "extensionsRequired": ["EXT_meshopt_compression"])"),
       {"it needs the glTF extension EXT_meshopt_compression, which this app cannot read"},
       "console-screen"},
  };
  for (const UserModel& each : cases) {
    SCOPED_TRACE(each.case_name);
    // A folder for each case keeps one case's model out of the next one's warnings. It is declared
    // before the drive and so outlives it.
    const TempFolder user;
    user.Write(fmt::format("models/{}.glb", each.vehicle), each.bytes);
    Drive drive(fmt::format("MotorhumScene-{}", each.vehicle),
                {.world = {.assets = {.user = user.path()}}});
    drive.Wait(0.5);

    // These must all match the same text, since ElementsAre with a single matcher demands exactly
    // one warning. For the ZX10 it has to contain the folder's path followed by "/models/ZX10.glb:
    // ".
    std::vector<testing::Matcher<const std::string&>> words{
        HasSubstr(fmt::format("{}/models/{}.glb: ", user.path().string(), each.vehicle))};
    for (const std::string_view word : each.words) words.push_back(HasSubstr(std::string(word)));
    EXPECT_THAT(drive.warnings(), ElementsAre(testing::AllOfArray(words)));
    const auto& vehicle = *drive.world().root().Find("vehicle")->Get<ModelInstance>();
    EXPECT_NE(vehicle.model().FindNode(each.drawn_node), nullptr);
  }
}

TEST(UserModels, KeepTheirOwnColourWhenTheirPaintHasAnotherName) {
  const TempFolder user;
  user.Write("models/Supra.glb", RenamedPaint());
  Drive drive("MotorhumScene-Supra", {.world = {.assets = {.user = user.path()}}});
  const auto& vehicle = *drive.world().root().Find("vehicle")->Get<ModelInstance>();
  // No material is called body here, so the scene's paint has nothing to go on, and the first
  // material must be posed in the colour that its own file gives it.
  EXPECT_EQ(vehicle.Pose().materials.at(0).color, vehicle.model().materials.at(0).color);
}

}  // namespace
}  // namespace motorhum
