#include "assets/sound/clip_files.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <sndfile.hh>

#include "assets/sound/effects.h"
#include "assets/sound/engine.h"
#include "assets/sound/player_clips.h"
#include "players/catalogue/catalogue.h"

namespace motorhum::sound {
namespace {

namespace fs = std::filesystem;

fs::path PathOf(const fs::path& folder, std::string_view name) {
  return folder / fmt::format("{}.wav", name);
}

void WriteClip(const fs::path& path, const Signal& clip) {
  if (!std::ranges::all_of(clip, [](float sample) { return std::abs(sample) < 1; })) {
    throw std::runtime_error(fmt::format("{} would not fit full scale", path.string()));
  }
  SndfileHandle file(path.c_str(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, kSampleRate);
  if (file.error() != 0 || file.write(clip.data(), std::ssize(clip)) != std::ssize(clip)) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", path.string(), file.strError()));
  }
}

// Returns how many clips the voice has.
int MakeClipsOf(const Voice& voice, const fs::path& folder) {
  const Catalogue& catalogue = Catalogue::BuiltIn();
  const Engine engine(voice);
  int made = 0;
  for (const PlayerRow& row : catalogue.players()) {
    if (!row.started || row.set->voice != voice.name) continue;
    WriteClip(PathOf(folder, row.name), ClipOf(catalogue, row, engine));
    ++made;
  }
  return made;
}

// The longest jobs go first, so that no core is left with one at the end.
std::vector<const Voice*> BusiestFirst(const VoiceBook& book) {
  std::vector<const Voice*> voices;
  for (const auto& [name, voice] : book.voices()) voices.push_back(&voice);
  std::ranges::sort(voices, std::greater{}, [](const Voice* voice) {
    return std::ranges::count(Catalogue::BuiltIn().players(), voice->name,
                              [](const PlayerRow& row) { return row.set->voice; });
  });
  return voices;
}

// What the player's clip is heard as, in a user's words.
std::string_view RoleOf(Family family) {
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

bool Holds(const std::vector<SceneSets>& scenes, std::string_view name) {
  return std::ranges::find(scenes, name, &SceneSets::scene) != scenes.end();
}

}  // namespace

void MakeClips(const VoiceBook& book, const fs::path& folder, std::ostream& progress) {
  fs::create_directories(folder);
  for (const Click& click : Clicks()) WriteClip(PathOf(folder, click.name), click.sound);

  const std::vector<const Voice*> voices = BusiestFirst(book);
  std::atomic<std::size_t> next = 0;
  std::mutex reporting;
  int finished = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < voices.size(); i = next++) {
      const int clips = MakeClipsOf(*voices[i], folder);
      const std::scoped_lock lock(reporting);
      progress << fmt::format("[{:2}/{}] {}: {} clips\n", ++finished, voices.size(),
                              voices[i]->name, clips)
               << std::flush;
    }
  };
  std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  for (auto& worker : workers) worker.get();
}

void ListClips(const VoiceBook& book, const ClipListing& listing, std::ostream& out) {
  const char* separator = "";
  out << '[';
  for (const PlayerRow& row : Catalogue::BuiltIn().players()) {
    static const std::vector<SceneSets> kNoScene;
    const auto found = listing.scenes.find(row.name);
    const std::vector<SceneSets>& scenes = found == listing.scenes.end() ? kNoScene : found->second;
    if (listing.only_scene && !Holds(scenes, *listing.only_scene)) continue;
    nlohmann::ordered_json entry{
        {"name", row.name}, {"home", row.home}, {"role", RoleOf(row.family)}};
    if (row.code != 0) entry["code"] = row.code;
    if (row.step_ms != 0) entry["step_ms"] = row.step_ms;
    if (!row.rpm.empty()) entry["rpm"] = row.rpm;
    if (!row.positions.empty()) entry["positions"] = row.positions;
    if (row.started) {
      entry["clip"] = PathOf(listing.folder, row.name).string();
      entry["loop"] = row.loop;
      entry["firings_per_rev"] = book.Of(*row.set).firings_per_rev();
      if (row.NeededSeconds() > 0) entry["seconds"] = row.NeededSeconds();
    }
    for (const auto& [scene, sets] : scenes) {
      entry["scenes"].push_back({{"scene", scene}, {"sets", sets}});
    }
    out << std::exchange(separator, ",") << '\n' << entry;
  }
  out << "\n]\n";
}

}  // namespace motorhum::sound
