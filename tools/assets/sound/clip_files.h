// The clips command of motorhum-assets: a clip for every player that a scene can start, and the
// clicks.
#pragma once

#include <filesystem>
#include <ostream>
#include <string_view>

#include "assets/sound/voice_book.h"

namespace motorhum::sound {

// Where the clip of a player or a click goes in `folder`.
std::filesystem::path ClipPath(const std::filesystem::path& folder, std::string_view name);

// Writes <name>.wav into `folder` for every player that a scene can start and for every click, on
// all cores, and says on `progress` how far it has come. Throws a std::runtime_error on a failure.
void MakeClips(const VoiceBook& book, const std::filesystem::path& folder, std::ostream& progress);

}  // namespace motorhum::sound
