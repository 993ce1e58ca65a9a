// The 3D half of a vehicle's scene: the model, the three places, the cameras, lamps and flames.
#pragma once

#include <string_view>
#include <vector>

#include "controllers/common/links.h"
#include "platform/graphics/model_instance.h"
#include "scenes/scene_context.h"
#include "scenes/vehicle/vehicles.h"

namespace motorhum {

class VehicleCameraZoom;
class VehicleRotate;

struct Stage {
  ModelInstance& model;
  Material& body;
  VehicleCameraZoom& orbit;  // on the main camera's object
  Object& console_camera;    // starts hidden
  VehicleRotate* turntable;

  // The model's nodes whose names begin so, shown or not.
  std::vector<Object*> Nodes(std::string_view prefix) const;
};

// Enters the lamps, places, silencers and pipes in `links`. A vehicle that rides on `carrier`
// gets no places, and its orbit camera stays hidden: the scene brings its own.
Stage BuildStage(SceneContext& context, const Vehicle& vehicle, ControllerLinks& links,
                 Object* carrier);

}  // namespace motorhum
