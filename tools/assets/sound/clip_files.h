// The two sound commands of motorhum-assets: making the clips, and listing what they must be.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "assets/sound/voice_book.h"
#include "scenes/scene_players.h"

namespace motorhum::sound {

// Writes <name>.wav into `folder` for every player that a scene can start and for every click, on
// all cores, and says on `progress` how far it has come. Throws a std::runtime_error on a failure.
void MakeClips(const VoiceBook& book, const std::filesystem::path& folder, std::ostream& progress);

struct ClipListing {
  std::filesystem::path folder;                // where each player's `clip` lies
  ByPlayer<std::vector<SceneSets>> scenes;     // that can sound each player
  std::optional<std::string> only_scene = {};  // keeps the players that this one can sound
};

// A JSON array with an object a player.
void ListClips(const VoiceBook& book, const ClipListing& listing, std::ostream& out);

}  // namespace motorhum::sound
