/*
 * Turns a book of voices into mono 16-bit WAV files, one for each started player and one for each
 * click. The calling thread writes the clicks, then a pool of threads takes voices off a shared
 * counter, so a voice and its one Engine stay on a single thread. A failure travels back to the
 * caller as an exception, through the future of the thread that met it.
 */
#include "assets/sound/clip_files.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <sndfile.hh>

#include "assets/sound/effects.h"
#include "assets/sound/engine.h"
#include "assets/sound/player_clips.h"
#include "players/catalogue/catalogue.h"

namespace motorhum::sound {
namespace {

namespace fs = std::filesystem;

void WriteClip(const fs::path& path, const Signal& clip) {
  // The bound is strict, so a sample of exactly 1 or -1 throws too, and so does a NaN, whose
  // comparison is false.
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
  // Building an Engine plays and measures its sources at several speeds, so one is shared by all
  // rows of the voice.
  const Engine engine(voice);
  int made = 0;
  for (const PlayerRow& row : catalogue.players()) {
    if (!row.started || row.set->voice != voice.name) continue;
    WriteClip(ClipPath(folder, row.name), ClipOf(catalogue, row, engine));
    ++made;
  }
  return made;
}

// The longest jobs go first, so that no core is left with one at the end.
std::vector<const Voice*> BusiestFirst(const VoiceBook& book) {
  std::vector<const Voice*> voices;
  for (const auto& [name, voice] : book.voices()) voices.push_back(&voice);
  std::ranges::sort(voices, std::greater{}, [](const Voice* voice) {
    // Rows that are not started count as well, so this only estimates the work.
    return std::ranges::count(Catalogue::BuiltIn().players(), voice->name,
                              [](const PlayerRow& row) { return row.set->voice; });
  });
  return voices;
}

}  // namespace

fs::path ClipPath(const fs::path& folder, std::string_view name) {
  return folder / fmt::format("{}.wav", name);
}

void MakeClips(const VoiceBook& book, const fs::path& folder, std::ostream& progress) {
  fs::create_directories(folder);
  for (const Click& click : Clicks()) WriteClip(ClipPath(folder, click.name), click.sound);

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
  // hardware_concurrency may answer 0. The futures are declared last and so destroyed first, and
  // those of std::async wait for their threads, so the locals that `work` refers to outlive the
  // threads even when get() throws.
  std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  for (auto& worker : workers) worker.get();
}

}  // namespace motorhum::sound
