// The sound set that a scene opens on when the user leaves it and comes back in the same run.
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "support/drive.h"
#include "support/opening_sets.h"

namespace motorhum {
namespace {

std::string SetButton(int set) { return "set-" + std::to_string(set); }

class LaterVisit : public testing::TestWithParam<OpeningSet> {};

// Each set's button in turn, on the set that the visit before left, then back to the menu and in
// again.
TEST_P(LaterVisit, OpensOnTheFirstSetOrWhereTheSceneKeepsItOnTheLastOneChosen) {
  const OpeningSet& row = GetParam();
  Drive drive(row.scene);
  ASSERT_EQ(drive.probe().sound_set(), row.first) << "on the first visit of the run";
  int set = 0;
  for (; drive.world().ui().Find(SetButton(set)) != nullptr; ++set) {
    SCOPED_TRACE("after " + SetButton(set));
    drive.Press(SetButton(set));
    ASSERT_EQ(drive.probe().sound_set(), set) << "so the next visit would tell nothing";
    drive.Press("back");
    ASSERT_TRUE(drive.WaitUntil([&] { return drive.world().scenes().current() != row.scene; }, 3))
        << "back did not leave the scene";
    drive.Open(row.scene);
    EXPECT_EQ(drive.probe().sound_set(), row.keeps ? set : row.first)
        << row.scene
        << (row.keeps ? " keeps the last set chosen" : " opens on its first set every visit");
  }
  EXPECT_GE(set, 2) << "a row for a scene with one set";
}

INSTANTIATE_TEST_SUITE_P(All, LaterVisit, testing::ValuesIn(kOpeningSets), [](const auto& row) {
  std::string_view tag = row.param.scene;
  tag.remove_prefix(tag.find('-') + 1);
  return std::string(tag);
});

}  // namespace
}  // namespace motorhum
