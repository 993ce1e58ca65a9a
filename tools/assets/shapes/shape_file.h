// Reads the shape files of data/shapes, in the language that docs/shapes.md describes.
#pragma once

#include <filesystem>

#include "assets/shapes/design.h"

namespace motorhum::shapes {

// Throws std::runtime_error, naming the part at fault.
Design ReadShapeFile(const std::filesystem::path& file);

}  // namespace motorhum::shapes
