// What gives a car its face: lamps, grilles, vents, shut lines and stripes, each an outline in one
// view that is cut out of the panels or drawn on them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "assets/shapes/car/shell.h"
#include "assets/shapes/car/stencil.h"

namespace motorhum::shapes {

struct Bars {
  float pitch = 0, width = 0;
  std::vector<float> degrees;  // One angle makes slats, two a mesh.
};

struct Mark {
  Stencil stencil;
  std::string material;
  // A drawn mark lies on the finished panels like a transfer; any other is cut into them.
  bool drawn = false;
  bool glows = false;
  bool domed = false;  // It is shaded like a lens, though it lies flat.
  float depth = 0;     // Into the body; a bulge is negative.
  float bevel = 0;     // How much smaller the moved face is than the outline, all round.
  std::optional<Outline::Edge> ramp;  // The depth grows from nothing to full along this.
  std::string wall_material;
  bool mouth = false;  // The wall at the deep end of the ramp is an opening.
  std::optional<Bars> bars;
};

// The pieces of one body that the app tells apart.
struct Coachwork {
  Shell panels;
  Shell stripes;
  Shell headlamps;
  Shell taillamps;
};

// Cuts go first, in their order, so that a later one can shape the floor of an earlier.
void ApplyMarks(std::span<const Mark> marks, Coachwork& coachwork);

}  // namespace motorhum::shapes
