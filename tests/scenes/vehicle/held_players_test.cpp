#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "players/common/sample_player.h"
#include "support/drive.h"

namespace motorhum {
namespace {

// Only a started player has a clip, and two that shared a state would both write the speed.
TEST(Scenes, HoldOnlyStartedPlayersAndOneForEachStateOfASet) {
  for (const std::string& scene : App().world().scenes().Names()) {
    Drive drive(scene);
    std::set<std::pair<const Object*, int>> states;
    drive.world().root().ForEach<SamplePlayer>([&](const SamplePlayer& player) {
      const PlayerRow& row = player.row();
      EXPECT_TRUE(row.started) << row.name << " in " << scene;
      if (row.rpm.empty()) return;
      EXPECT_TRUE(states.emplace(player.object().parent(), row.code).second)
          << row.name << " in " << scene;
    });
  }
}

}  // namespace
}  // namespace motorhum
