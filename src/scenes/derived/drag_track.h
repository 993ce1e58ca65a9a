// The drag strip: two lanes between walls, from the origin down the world's -x, with barriers in
// the left lane and across both ends.
#pragma once

#include "controllers/common/links.h"
#include "platform/scene/world.h"

namespace motorhum {

// The middle of the right lane, just short of the start line.
inline constexpr Vec3 kDragStart{0, 0, -3.6F};

// From the track's axes, and a model's, to the world's: the nose comes to point down the track.
void FaceDownTheTrack(Transform& transform);

// The scenery keeps up with `rider`. Enters its three places in `places`.
void BuildDragTrack(World& world, const Transform& rider, LocationLinks& places);

}  // namespace motorhum
