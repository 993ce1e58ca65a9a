/*
 * Finds rows by name or by set and family, handing out pointers and references that are good only
 * while the catalogue lives.
 */
#include "players/catalogue/catalogue.h"

#include <algorithm>

#include <fmt/core.h>

namespace motorhum {

const Catalogue& Catalogue::BuiltIn() {
  // Built on the first call; the language makes threads that arrive meanwhile wait for it.
  static const Catalogue catalogue(BuiltInFiles());
  return catalogue;
}

const PlayerRow* Catalogue::FindPlayer(std::string_view name) const {
  const auto found = players_by_name_.find(name);
  return found == players_by_name_.end() ? nullptr : found->second;
}

const PlayerRow& Catalogue::Player(std::string_view name) const {
  const PlayerRow* row = FindPlayer(name);
  if (row == nullptr) throw CatalogueError(fmt::format("no player {}", name));
  return *row;
}

const PopRow& Catalogue::Pop(std::string_view name) const {
  const auto found =
      std::find_if(pops_.begin(), pops_.end(), [&](const PopRow& pop) { return pop.name == name; });
  if (found == pops_.end()) throw CatalogueError(fmt::format("no pop effect {}", name));
  return *found;
}

std::vector<const PlayerRow*> Catalogue::Members(const SoundSetRow& set, Family family) const {
  std::vector<const PlayerRow*> members;
  for (const PlayerRow& row : players_) {
    // Sets are compared by address, so `set` must be this catalogue's own row: a copy matches
    // nothing.
    if (row.set == &set && row.family == family) members.push_back(&row);
  }
  // Stable, so players of equal target stay in catalogue order.
  std::stable_sort(members.begin(), members.end(),
                   [](const PlayerRow* a, const PlayerRow* b) { return a->target < b->target; });
  return members;
}

}  // namespace motorhum
