// Where the orbit camera starts: as near as keeps the vehicle clear of the controls all the way
// round.
#pragma once

namespace motorhum {

class Transform;
struct Model;

// The camera looks at the front quarter, on the side that has no silencer, since the exhaust view
// lies opposite.
void FrameVehicle(Transform& camera, float field_of_view, const Model& model);

}  // namespace motorhum
