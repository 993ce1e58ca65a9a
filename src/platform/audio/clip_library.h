// Finds clips by name and shares them between sources. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/audio/clip.h"
#include "platform/base/asset_paths.h"

namespace motorhum {

class ClipLibrary {
 public:
  // The length of the silence that stands in for a clip that cannot be found at all.
  static constexpr double kMissingSeconds = 20;

  // The seconds that the clip of a name must last, or 0 where any length will do.
  using NeededSeconds = std::function<double(const std::string& name)>;

  explicit ClipLibrary(AssetPaths paths) : paths_(std::move(paths)) {}

  // A file of the user's that is shorter is used all the same, with a warning.
  void set_needed_seconds(NeededSeconds needed) { needed_ = std::move(needed); }

  // The user's clips/<name>.wav, .flac or .ogg, else the made one, else a silence. Each file that
  // lets it down gets one warning a run.
  std::shared_ptr<const Clip> Load(const std::string& name);

  // Puts a clip made in memory in the place of the files of that name, for the whole run.
  void Register(const std::string& name, Clip clip);

  // Frees the clips that no source holds and that the mixer is done with, which is to say that it
  // has let go of everything it was handed before the clock read `mixer_needs_from`.
  void Collect(Samples now, Samples mixer_needs_from);

  std::size_t loaded_count() const { return loaded_.size(); }

 private:
  struct Entry {
    std::shared_ptr<const Clip> clip;
    Samples last_held = 0;
  };

  Clip Find(const std::string& name);
  std::optional<Clip> TryRead(const std::filesystem::path& file, const char* fallback);
  void CheckLength(const std::string& name, const std::filesystem::path& file, const Clip& clip);

  AssetPaths paths_;
  std::map<std::string, Entry> loaded_;
  std::map<std::string, std::shared_ptr<const Clip>> registered_;
  NeededSeconds needed_;
  std::set<std::filesystem::path> unreadable_;
  std::set<std::filesystem::path> too_short_;
};

}  // namespace motorhum
