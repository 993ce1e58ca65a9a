// The voices of data/voices/, one for each sound set that has a sound of its own.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "assets/sound/voice.h"
#include "players/catalogue/catalogue.h"

namespace motorhum::sound {

class VoiceBook {
 public:
  using Voices = std::map<std::string, Voice, std::less<>>;

  // Reads the JSON files of `folder`. Throws a std::runtime_error that names what is at fault.
  VoiceBook(const Catalogue& catalogue, const std::filesystem::path& folder);

  const Voices& voices() const { return voices_; }
  const Voice& Of(const SoundSetRow& set) const { return voices_.at(set.voice); }

 private:
  Voices voices_;
};

}  // namespace motorhum::sound
