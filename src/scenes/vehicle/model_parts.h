// The nodes, materials and images that the scenes look for in a model, and what goes wrong without
// them. A tool may merge a model's nodes, rename its materials or drop the names of its images;
// such a model is drawn all the same, and this says what it lacks.
#pragma once

#include <string>
#include <string_view>

#include "platform/graphics/model.h"

namespace motorhum {

// What the model of that vehicle or place lacks, and what will not work for it, in one line;
// empty when it lacks nothing.
std::string LackingParts(std::string_view name, const Model& model);

}  // namespace motorhum
