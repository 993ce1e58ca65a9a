// The `models` command: a .glb for each shape file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace motorhum::shapes {

// Makes `out`/NAME.glb from `shapes`/NAME.json for each name, or for every file there if no name
// is given. Throws std::runtime_error if one fails.
void MakeModels(const std::filesystem::path& shapes, const std::filesystem::path& out,
                std::vector<std::string> names);

}  // namespace motorhum::shapes
