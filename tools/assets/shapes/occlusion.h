// Bakes soft shade into a model's vertex tints, so that parts deep in a frame look deep in it.
#pragma once

#include "assets/shapes/design.h"

namespace motorhum::shapes {

// Darkens each vertex by how much of its sky is hidden within `reach` metres. What glows is left
// alone, and what is seen through casts no shade.
void BakeOcclusion(Design& design, float reach);

}  // namespace motorhum::shapes
