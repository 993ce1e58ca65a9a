// Which scenes can sound each sample player, and in which of their sound sets. It is read off the
// scenes as they are built, so that it cannot drift from what they hold.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace motorhum {

class App;
class Object;

struct SceneSets {
  std::string scene;
  std::vector<int> sets;  // by the number of the set's button, rising

  bool operator==(const SceneSets&) const = default;
};

template <typename T>
using ByPlayer = std::map<std::string, T, std::less<>>;

// The sets of the scene under `root` in which each of its players can sound: a set's own players
// and those that it joins sound in that set; the players that a vehicle's sets share sound in every
// one of them. A player of a scene without sound sets sounds in set 0, its only one.
ByPlayer<std::vector<int>> SetsOfPlayers(const Object& root);

// Builds every scene of the app in turn, without a window; `app` should be a fresh run. The scenes
// of a player come in the order in which the app knows them.
ByPlayer<std::vector<SceneSets>> ScenesOfPlayers(App& app);

}  // namespace motorhum
