// The two sound commands of motorhum-assets: making the clips, and listing what they must be.
#pragma once

#include <filesystem>
#include <ostream>

#include "assets/sound/voice_book.h"

namespace motorhum::sound {

// Writes <name>.wav into `folder` for every player that a scene can start and for every click, on
// all cores, and says on `progress` how far it has come. Throws a std::runtime_error on a failure.
void MakeClips(const VoiceBook& book, const std::filesystem::path& folder, std::ostream& progress);

// A JSON array with an object a player. Its `clip` lies in `folder`.
void ListClips(const VoiceBook& book, const std::filesystem::path& folder, std::ostream& out);

}  // namespace motorhum::sound
