/*
 * Keeps preferences in memory and hands changes to a file in batches. Set() puts a change in both
 * maps, and Commit() empties the unsaved one once the file has taken it. Losing the file leaves
 * the values in memory working alone.
 */
#include "platform/prefs/preferences.h"

#include "platform/base/log.h"
#include "platform/prefs/preference_file.h"

namespace motorhum {
namespace {

void WarnOfMemoryOnly(const std::filesystem::path& file, const std::exception& error) {
  log::Warning("{}: {}; preferences will last for this run only", file.string(), error.what());
}

}  // namespace

Preferences::Preferences() = default;

Preferences::~Preferences() {
  // No frame is left to hold up, and no later one will try again.
  if (file_) file_->WaitWhenBusy(true);
  Commit();
}

void Preferences::Open(const std::filesystem::path& file) {
  try {
    try {
      file_ = std::make_unique<PreferenceFile>(file, values_);
    } catch (const PreferenceFile::Damaged& error) {
      const std::filesystem::path aside = PreferenceFile::MoveAside(file);
      log::Warning("{}: {}; moved it to {}", file.string(), error.what(), aside.string());
      // If the rename or this second try fails, the outer catch takes over, since those errors are
      // runtime_errors too.
      file_ = std::make_unique<PreferenceFile>(file, values_);
    }
  } catch (const std::runtime_error& error) {
    WarnOfMemoryOnly(file, error);
  }
}

void Preferences::Set(std::string_view key, std::variant<int, float> value) {
  const auto found = values_.find(key);
  // The kind counts as well: int 1 and float 1 differ, so a change of kind is stored.
  if (found != values_.end() && found->second == value) return;
  values_[std::string(key)] = value;
  if (file_) unsaved_[std::string(key)] = value;
}

void Preferences::Commit() {
  if (!file_ || unsaved_.empty()) return;
  try {
    // While another copy is writing, the changes stay queued for the next Commit().
    if (file_->TryWrite(unsaved_)) unsaved_.clear();
  } catch (const std::runtime_error& error) {
    WarnOfMemoryOnly(file_->path(), error);
    file_.reset();
  }
}

}  // namespace motorhum
