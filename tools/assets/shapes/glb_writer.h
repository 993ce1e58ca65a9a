// Writes a model as binary glTF.
#pragma once

#include <filesystem>

#include "assets/shapes/design.h"

namespace motorhum::shapes {

// The file appears whole or not at all. Throws std::runtime_error if it cannot be written.
void WriteGlb(const Design& design, const std::filesystem::path& file);

}  // namespace motorhum::shapes
