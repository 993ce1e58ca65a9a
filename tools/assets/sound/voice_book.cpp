/*
 * Builds a Voice for each sound set that names itself as its voice. The constructor merges the
 * folder's JSON files into one object of entries. ReadVoice copies the root entry, has Inherit lay
 * the ancestors and then the entry itself over that copy, and turns the result into a Voice
 * through the from_json overloads. Faults travel up as exceptions, which gain the file's or the
 * voice's name on the way.
 */
#include "assets/sound/voice_book.h"

#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace motorhum::sound {

using Json = nlohmann::json;

// The small records are written as lists, to keep an engine to a few lines.
void from_json(const Json& list, Cylinder& cylinder) {
  // at() throws on a list that is too short; items past the third are ignored.
  cylinder = {list.at(0), list.at(1), list.at(2)};
}
void from_json(const Json& list, Bank& bank) { bank = {list.at(0), list.at(1)}; }
void from_json(const Json& list, Resonance& mode) { mode = {list.at(0), list.at(1), list.at(2)}; }
void from_json(const Json& list, Whine& whine) { whine = {list.at(0), list.at(1)}; }

// NLOHMANN_JSON_FROM fetches a member with at(), so a missing field throws instead of keeping its
// default. The parameter names are those that the library's macro expects.
#define MOTORHUM_FIELDS(Type, ...)                                             \
  void from_json(const Json& nlohmann_json_j, Type& nlohmann_json_t) {         \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM, __VA_ARGS__)) \
  }

MOTORHUM_FIELDS(Combustion, attack_ms, decay_ms, shock, imbalance, lope, misfire)
MOTORHUM_FIELDS(Exhaust, reflection, chambers, echo, straight, packing_hertz, leak, outlet_hertz,
                resonances)
MOTORHUM_FIELDS(Intake, runner, resonances)
MOTORHUM_FIELDS(Supercharger, whines, chirp_hertz)
MOTORHUM_FIELDS(Levels, overall, rasp, intake, clatter, ring, whine)
MOTORHUM_FIELDS(Starter, seconds, hand_over, rpm, teeth, flare, stalls)
MOTORHUM_FIELDS(Voice, strokes, cylinders, banks, combustion, exhaust, intake, castings, shell,
                whines, supercharger, levels, cabin_hertz, starter, idle_fade_in, run_down)

namespace {

// The entry that gives every field its first value.
constexpr const char* kRoot = "engine";

void Require(bool holds, const std::string& complaint) {
  if (!holds) throw std::runtime_error(complaint);
}

// An entry's name should occur in one file only: update() replaces the whole entry, and the order
// of the files is unspecified.
Json EntriesOf(const std::filesystem::path& folder) {
  Json entries = Json::object();
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".json") continue;
    try {
      entries.update(
          Json::parse(std::ifstream(file.path()), nullptr, true, /*ignore_comments=*/true));
    } catch (const Json::exception& fault) {
      throw std::runtime_error(fmt::format("{}: {}", file.path().string(), fault.what()));
    }
  }
  return entries;
}

// Lays `changes` over `fields`. A field that is not there already must be misspelt.
void Overlay(Json& fields, const Json& changes) {
  for (const auto& [key, value] : changes.items()) {
    if (key == "like") continue;
    Require(fields.contains(key), fmt::format("unknown field \"{}\"", key));
    // Objects merge field by field, while lists and plain values are replaced whole: {"levels":
    // {"rasp": -6}} leaves the other levels alone, but a "cylinders" list must name them all.
    if (value.is_object()) {
      Overlay(fields[key], value);
    } else {
      fields[key] = value;
    }
  }
}

void Inherit(Json& fields, const Json& entries, const std::string& name, std::size_t depth = 0) {
  Require(entries.contains(name), fmt::format("no entry \"{}\"", name));
  // A chain without repeats is at most entries.size() long: with 3 entries, depths 0 to 2 pass and
  // depth 3 must be a loop.
  Require(depth < entries.size(), fmt::format("\"{}\" is like itself", name));
  const Json& entry = entries[name];
  // Parents go first, so that the entry overrides them, and a later parent overrides an earlier
  // one.
  for (const Json& parent : entry.value("like", Json::array())) {
    Inherit(fields, entries, parent, depth + 1);
  }
  Overlay(fields, entry);
}

Voice ReadVoice(const Json& entries, const SoundSetRow& set) {
  // The root supplies every field, which both Overlay's spelling check and the conversion rely on.
  Json fields = entries.at(kRoot);
  Inherit(fields, entries, set.voice);
  auto voice = fields.get<Voice>();
  voice.name = set.voice;
  voice.speeds = {static_cast<double>(set.idle_rpm), static_cast<double>(set.limiter_rpm)};
  Require(voice.strokes == 2 || voice.strokes == 4, "neither two strokes nor four");
  Require(!voice.cylinders.empty(), "no cylinders");
  for (const Cylinder& cylinder : voice.cylinders) {
    Require(cylinder.bank >= 0 && cylinder.bank < std::ssize(voice.banks), "no such bank");
  }
  return voice;
}

}  // namespace

VoiceBook::VoiceBook(const Catalogue& catalogue, const std::filesystem::path& folder) {
  const Json entries = EntriesOf(folder);
  for (const SoundSetRow& set : catalogue.sets()) {
    // A set that borrows a voice needs none here: Of() looks up set.voice, the lender's name.
    if (set.voice != set.name) continue;
    try {
      voices_.emplace(set.voice, ReadVoice(entries, set));
    } catch (const std::exception& fault) {
      throw std::runtime_error(fmt::format("voice {}: {}", set.voice, fault.what()));
    }
  }
}

}  // namespace motorhum::sound
