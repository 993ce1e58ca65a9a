// The drag strip: two lanes between walls, from the origin down the world's +z, with barriers in
// the left lane and across both ends. Its models are made in the track's axes, which are the
// world's: a bike that rides it straight has no speed along x.
#pragma once

#include "controllers/common/links.h"
#include "platform/scene/world.h"

namespace motorhum {

// The middle of the right lane, just short of the start line.
inline constexpr Vec3 kDragStart{-3.6F, 0, 0};

// The scenery keeps up with `rider`. Enters its three places in `places`.
void BuildDragTrack(World& world, const Transform& rider, LocationLinks& places);

}  // namespace motorhum
