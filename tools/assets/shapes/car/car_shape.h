// The `coachwork` shape: a car's body and cabin with all their marks, the nose at z = 0.
#pragma once

#include "assets/shapes/mesh.h"
#include "assets/shapes/shape_table.h"

namespace motorhum::shapes {

Node MakeCoachwork(const ShapeContext& context);

}  // namespace motorhum::shapes
