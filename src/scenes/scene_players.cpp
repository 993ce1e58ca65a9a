#include "scenes/scene_players.h"

#include <set>

#include "controllers/common/set_switcher.h"
#include "players/common/sample_player.h"
#include "scenes/app.h"

namespace motorhum {
namespace {

using SetNumbers = std::set<int>;

// What the sets of one vehicle sound. Their own players and the ones they join are theirs alone;
// the rest of the vehicle's players, which sit outside every set, the sets share.
void AddSetsOf(const SetSwitcher& switcher, std::map<const SamplePlayer*, SetNumbers>& found) {
  std::map<const SamplePlayer*, SetNumbers> own;
  const std::span<const SoundSet> sets = switcher.all();
  for (int number = 0; number < std::ssize(sets); ++number) {
    const SoundSet& set = sets[number];
    set.ForEach(role::kAll, [&](const SamplePlayer& player) { own[&player].insert(number); });
    for (const SoundSet::Member& member : set.joined()) own[member.player].insert(number);
  }
  SetNumbers every;
  for (int number = 0; number < std::ssize(sets); ++number) every.insert(number);
  switcher.object().ForEach<SamplePlayer>([&](const SamplePlayer& player) {
    const auto mine = own.find(&player);
    found[&player] = mine == own.end() ? every : mine->second;
  });
}

}  // namespace

ByPlayer<std::vector<int>> SetsOfPlayers(const Object& root) {
  std::map<const SamplePlayer*, SetNumbers> found;
  root.ForEach<SetSwitcher>([&](const SetSwitcher& switcher) { AddSetsOf(switcher, found); });

  // A scene may hold two players of one name, in different places.
  ByPlayer<SetNumbers> named;
  root.ForEach<SamplePlayer>([&](const SamplePlayer& player) {
    const auto of = found.find(&player);
    named[player.row().name].merge(of == found.end() ? SetNumbers{0} : SetNumbers(of->second));
  });
  ByPlayer<std::vector<int>> sets;
  for (const auto& [name, numbers] : named) sets[name].assign(numbers.begin(), numbers.end());
  return sets;
}

ByPlayer<std::vector<SceneSets>> ScenesOfPlayers(App& app) {
  World& world = app.world();
  ByPlayer<std::vector<SceneSets>> scenes;
  for (const std::string& scene : world.scenes().Names()) {
    world.scenes().Load(scene);
    world.Step();
    for (auto& [player, sets] : SetsOfPlayers(world.root())) {
      scenes[player].push_back({scene, std::move(sets)});
    }
  }
  return scenes;
}

}  // namespace motorhum
