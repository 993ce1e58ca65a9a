// Every sample player, sound set and pop effect of the app, read from data/players/. A catalogue
// never changes once it is made, so any thread may read it.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "players/catalogue/player_row.h"

namespace motorhum {

struct CatalogueFile {
  std::string_view name;
  std::string_view json;
};

class CatalogueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Catalogue {
 public:
  // The files of data/players/, which are compiled into the program, and the catalogue of them.
  static std::span<const CatalogueFile> BuiltInFiles();
  static const Catalogue& BuiltIn();

  // Throws a CatalogueError that names the file and the row at fault.
  explicit Catalogue(std::span<const CatalogueFile> files);
  Catalogue(const Catalogue&) = delete;
  Catalogue& operator=(const Catalogue&) = delete;

  const std::deque<SoundSetRow>& sets() const { return sets_; }
  const std::deque<PlayerRow>& players() const { return players_; }
  const std::deque<PopRow>& pops() const { return pops_; }

  // Null for a name that has no row.
  const PlayerRow* FindPlayer(std::string_view name) const;
  // These throw a CatalogueError for a name that has no row.
  const PlayerRow& Player(std::string_view name) const;
  const PopRow& Pop(std::string_view name) const;

  // A set's players of one family; blip layers and coast-downs come by rising target.
  std::vector<const PlayerRow*> Members(const SoundSetRow& set, Family family) const;

 private:
  class Reader;

  template <typename T>
  using ByName = std::map<std::string, T, std::less<>>;

  ByName<std::vector<int>> rpm_tables_;
  ByName<std::vector<double>> position_tables_;
  ByName<std::vector<int>> speed_tables_;
  std::deque<SoundSetRow> sets_;
  std::deque<PlayerRow> players_;
  std::deque<PopRow> pops_;
  ByName<const PlayerRow*> players_by_name_;
};

}  // namespace motorhum
