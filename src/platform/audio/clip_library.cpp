/*
 * Turns a name into a shared clip, from the registered ones first, then the cache, then the disk.
 * A cache miss tries the user's files in turn, then the made clip, and settles for silence if none
 * can be read. The sets of refused and checked files outlive the cached clips, so reading a clip
 * again after Collect has freed it does not repeat their warnings.
 */
#include "platform/audio/clip_library.h"

#include <stdexcept>
#include <system_error>

#include "platform/base/log.h"
#include "platform/base/plain_numbers.h"

namespace motorhum {

std::shared_ptr<const Clip> ClipLibrary::Load(const std::string& name) {
  if (const auto found = registered_.find(name); found != registered_.end()) return found->second;
  Entry& entry = loaded_[name];
  if (!entry.clip) entry.clip = std::make_shared<const Clip>(Find(name));
  return entry.clip;
}

void ClipLibrary::Register(const std::string& name, Clip clip) {
  // The mixer may be reading the first, so it cannot be replaced.
  if (!registered_.emplace(name, std::make_shared<const Clip>(std::move(clip))).second) {
    throw std::logic_error(fmt::format("the clip {} is registered twice", name));
  }
}

void ClipLibrary::Collect(Samples now, Samples mixer_needs_from) {
  for (auto it = loaded_.begin(); it != loaded_.end();) {
    Entry& entry = it->second;
    // The library's own pointer counts for one, so a higher count means that someone else still
    // holds the clip.
    const bool held = entry.clip.use_count() > 1;
    if (held) entry.last_held = now;
    // A clip last seen held at 5000 stays while the mixer needs from 5000, as the frame of that
    // time may still name it, and goes at 5001.
    it = !held && entry.last_held < mixer_needs_from ? loaded_.erase(it) : std::next(it);
  }
}

Clip ClipLibrary::Find(const std::string& name) {
  // Each file that fails is warned of once it is known what plays in its place.
  std::vector<Failure> failures;
  std::optional<Clip> clip;
  std::string instead = "using the made clip";
  for (const std::filesystem::path& file : paths_.UserClips(name)) {
    clip = TryRead(file, failures);
    if (clip) {
      CheckLength(name, file, *clip);
      instead = fmt::format("using {} instead", file.filename().string());
      break;
    }
  }
  if (!clip) clip = TryRead(paths_.made / "clips" / (name + ".wav"), failures);
  if (!clip) instead = "it will be silent";
  for (const auto& [file, reason] : failures) {
    log::Warning("{}: {}; {}", file.string(), reason, instead);
  }
  return clip ? *std::move(clip) : Clip::Silence(kMissingSeconds);
}

void ClipLibrary::CheckLength(const std::string& name, const std::filesystem::path& file,
                              const Clip& clip) {
  // Resampling may leave it a sample or so short of what it was.
  constexpr Samples kSlack = kSampleRate / 1000;
  if (!checked_.insert(file).second) return;
  const Needs needs = needs_ ? needs_(name) : Needs{};
  const double seconds = ToSeconds(clip.length());
  // The slack is 44 samples: a player that needs 2 s, or 88200 samples, takes 88156 without a
  // warning, but not 88155. A need of 0 never warns.
  if (clip.length() + kSlack < ToSamples(needs.seconds)) {
    const std::string outcome = needs.short_by ? needs.short_by(seconds) : "";
    const auto [lasts, needed] = SideBySide(seconds, needs.seconds, Duration);
    log::Warning("{}: it lasts {}, but its player needs {}{}{}; using it all the same",
                 file.string(), lasts, needed, outcome.empty() ? "" : ": ", outcome);
  }
  if (needs.loops && seconds < kShortestLoopSeconds) {
    const auto [lasts, needed] = SideBySide(seconds, kShortestLoopSeconds, Duration);
    log::Warning(
        "{}: it lasts {}, too short to loop as an engine, which needs {} at least; using it all "
        "the same",
        file.string(), lasts, needed);
  }
}

std::optional<Clip> ClipLibrary::TryRead(const std::filesystem::path& file,
                                         std::vector<Failure>& failures) {
  // A file refused before adds no failure, so Find passes over it without a word. It stays refused
  // for the life of the library, even if it is mended on disk.
  if (unreadable_.contains(file)) return std::nullopt;
  try {
    return Clip::Read(file);
  } catch (const std::runtime_error& error) {
    failures.push_back({file, error.what()});
    unreadable_.insert(file);
    return std::nullopt;
  }
}

}  // namespace motorhum
