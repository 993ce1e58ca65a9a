// The list command of motorhum-assets: what each player's recording must be, and which scenes
// and sound sets can sound it.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "assets/sound/voice_book.h"
#include "scenes/scene_players.h"

namespace motorhum::sound {

struct ClipListing {
  std::filesystem::path folder;                // where each player's `clip` lies
  ByPlayer<std::vector<SceneSets>> scenes;     // that can sound each player
  std::optional<std::string> only_scene = {};  // keeps the players that this one can sound
};

// A JSON array with an object a player.
void ListClips(const VoiceBook& book, const ClipListing& listing, std::ostream& out);

}  // namespace motorhum::sound
