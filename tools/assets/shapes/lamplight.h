// Bakes the light of a place's lamps into its vertex tints, so that drawing it takes no lighting.
#pragma once

#include <map>
#include <string>

#include "assets/shapes/design.h"

namespace motorhum::shapes {

struct Lamplight {
  // What each face of a lamp's material sends out of its front.
  struct Beam {
    Vec3 radiance{0};
    float focus = 1;  // 1 spreads it as a plain surface does; more makes a spot
  };

  Vec3 ambient{0};
  std::map<std::string, Beam> beams;  // by material
};

// Divides the triangles wherever the light changes quickly, the more finely the nearer to the
// origin. Lamps whose material does not glow are taken out of the design: only their light stays.
void BakeLamplight(Design& design, const Lamplight& light);

}  // namespace motorhum::shapes
