/*
 * Writes, as a JSON array, what each built-in player's recording must be. ListClips walks the
 * catalogue's players, drops those that the wanted scene cannot sound, and fills one object a
 * player from its row, the voice book and the listing's scenes. RoleOf and NoteOf turn a row's
 * family and name into words for the user, and Holds looks a scene up among a player's.
 */
#include "assets/own_files/clip_list.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "assets/sound/clip_files.h"
#include "controllers/cars_mustang/mustang_line_profiles.h"
#include "players/catalogue/catalogue.h"

namespace motorhum::sound {
namespace {

// What the player's clip is heard as, in a user's words.
std::string_view RoleOf(Family family) {
  // There is no default, so that a compiler which checks switches over enums can name a family
  // added without a role; a value that matches no case reaches the throw.
  switch (family) {
    case Family::kRise:
      return "rise";
    case Family::kFreeSpin:
      return "free-spin rise";
    case Family::kSecondFreeSpin:
      return "second free-spin rise";
    case Family::kFall:
      return "fall";
    case Family::kFall7500:
      return "fall from 7500 rpm";
    case Family::kTopFall:
      return "top fall";
    case Family::kGearRise:
      return "rise in gear";
    case Family::kGearFullThrottle:
      return "full throttle in gear";
    case Family::kGearFall:
      return "coast in gear";
    case Family::kIdle:
      return "idle";
    case Family::kLimiter:
      return "limiter";
    case Family::kBlipClock:
      return "blip clock, a silence";
    case Family::kTargetBlip:
      return "blip layer";
    case Family::kSuperchargerBlip:
      return "supercharger blip layer";
    case Family::kCoastDown:
      return "coast-down";
    case Family::kSuperchargerCoastDown:
      return "supercharger coast-down";
    case Family::kStarter:
      return "starter";
    case Family::kStartup:
    case Family::kStartdown:
      return "start-up";
    case Family::kShutdown:
      return "shut-down";
    case Family::kLaunchRise:
      return "launch rise";
    case Family::kLaunchHold:
      return "launch hold";
    case Family::kLaunchReduce:
      return "launch release";
    case Family::kCrackle:
      return "crackle";
    case Family::kTurbo:
      return "turbo";
  }
  throw std::logic_error("unknown family");
}

// Of a player that shares its role with another of the same sets, what tells the two apart.
std::string_view NoteOf(std::string_view name) {
  if (name == mustang_line::kHuracanSportIdle) {
    return "the idle in the Sport drive mode (Options, Sport), in place of the other idle";
  }
  return "";
}

bool Holds(const std::vector<SceneSets>& scenes, std::string_view name) {
  return std::ranges::find(scenes, name, &SceneSets::scene) != scenes.end();
}

}  // namespace

void ListClips(const VoiceBook& book, const ClipListing& listing, std::ostream& out) {
  const char* separator = "";
  out << '[';
  for (const PlayerRow& row : Catalogue::BuiltIn().players()) {
    // Stands in for a player missing from the map, so that the reference binds to either list
    // without a copy. Such a player is still printed when no scene is asked for, and dropped when
    // one is.
    static const std::vector<SceneSets> kNoScene;
    const auto found = listing.scenes.find(row.name);
    const std::vector<SceneSets>& scenes = found == listing.scenes.end() ? kNoScene : found->second;
    if (listing.only_scene && !Holds(scenes, *listing.only_scene)) continue;
    nlohmann::ordered_json entry{
        {"name", row.name}, {"home", row.home}, {"role", RoleOf(row.family)}};
    // Zero and empty values are left out, so a reader must take a missing key as none.
    if (row.code != 0) entry["code"] = row.code;
    if (row.step_ms != 0) entry["step_ms"] = row.step_ms;
    if (!row.rpm.empty()) entry["rpm"] = row.rpm;
    if (!row.positions.empty()) {
      entry["positions"] = row.positions;
      entry["positions_rpm"] = {{"first", row.FirstEntryRpm()}, {"step", row.EntryStepRpm()}};
    }
    if (row.started) {
      entry["clip"] = ClipPath(listing.folder, row.name).string();
      entry["loop"] = row.loop;
      entry["firings_per_rev"] = book.Of(*row.set).firings_per_rev();
      if (row.NeededSeconds() > 0) entry["seconds"] = row.NeededSeconds();
    }
    if (const std::string_view note = NoteOf(row.name); !note.empty()) entry["note"] = note;
    for (const auto& [scene, sets] : scenes) {
      // The first push_back turns a null value into an array, so a player without scenes has no
      // "scenes" key at all.
      entry["scenes"].push_back({{"scene", scene}, {"sets", sets}});
    }
    // The exchange yields "" once and "," from then on, so a comma stands before each printed
    // player but the first; skipped players never reach it.
    out << std::exchange(separator, ",") << '\n' << entry;
  }
  out << "\n]\n";
}

}  // namespace motorhum::sound
