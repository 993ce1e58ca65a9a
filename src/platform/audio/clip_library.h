// Finds clips by name and shares them between sources. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/clip.h"
#include "platform/base/asset_paths.h"

namespace motorhum {

class ClipLibrary {
 public:
  // The length of the silence that stands in for a clip that cannot be found at all.
  static constexpr double kMissingSeconds = 20;

  // A looped clip shorter than this repeats so often that it buzzes instead of running.
  static constexpr double kShortestLoopSeconds = 0.5;

  // What the player of a name asks of its clip.
  struct Needs {
    double seconds = 0;  // the least that it must last; 0 where any length will do
    bool loops = false;
    // For a clip that lasts this long, short of `seconds`: what is not heard of it, and what is
    // heard instead. May be empty.
    std::function<std::string(double seconds)> short_by;
  };
  using NeedsOf = std::function<Needs(const std::string& name)>;

  explicit ClipLibrary(AssetPaths paths) : paths_(std::move(paths)) {}

  // A file of the user's that is shorter than its player needs, or too short to loop, is used all
  // the same, with a warning.
  void set_needs(NeedsOf needs) { needs_ = std::move(needs); }

  // The user's clips/<name>.wav, .flac or .ogg, in any case, else the made one, else a silence.
  // Each file that lets it down gets one warning a run, which says what plays instead.
  std::shared_ptr<const Clip> Load(const std::string& name);

  // Puts a clip made in memory in the place of the files of that name, for the whole run.
  void Register(const std::string& name, Clip clip);

  // Frees the clips that no source holds and that the mixer is done with, which is to say that it
  // has let go of everything it was handed before the clock read `mixer_needs_from`.
  void Collect(Samples now, Samples mixer_needs_from);

  std::size_t loaded_count() const { return loaded_.size(); }
  // Whether a load has tried this file and could not read it.
  bool Refused(const std::filesystem::path& file) const { return unreadable_.contains(file); }

 private:
  struct Entry {
    std::shared_ptr<const Clip> clip;
    Samples last_held = 0;
  };

  // A file that could not be read, and why.
  struct Failure {
    std::filesystem::path file;
    std::string reason;
  };

  Clip Find(const std::string& name);
  std::optional<Clip> TryRead(const std::filesystem::path& file, std::vector<Failure>& failures);
  void CheckLength(const std::string& name, const std::filesystem::path& file, const Clip& clip);

  AssetPaths paths_;
  std::map<std::string, Entry> loaded_;
  std::map<std::string, std::shared_ptr<const Clip>> registered_;
  NeedsOf needs_;
  std::set<std::filesystem::path> unreadable_;
  std::set<std::filesystem::path> checked_;  // for their length
};

}  // namespace motorhum
