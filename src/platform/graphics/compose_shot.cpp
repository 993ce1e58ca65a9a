/*
 * Walks the components under the world's root once and sorts the visible ones by type into a Shot.
 * Models, lights and sprites pile up in lists, while a later camera or environment overwrites an
 * earlier one. Other components, such as mesh renderers, are passed over, since a model instance
 * poses its own nodes.
 */
#include "platform/graphics/compose_shot.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/model_instance.h"
#include "platform/graphics/particle_system.h"
#include "platform/scene/world.h"

namespace motorhum {
namespace {

Viewpoint ViewpointOf(const Camera& camera) {
  // Without the scale of its ancestors, which would distort the picture.
  const Transform& transform = camera.transform();
  return {glm::translate(Mat4{1}, transform.WorldPosition()) *
              glm::mat4_cast(transform.WorldRotation()),
          camera.field_of_view};
}

// The rotation turns the object's -z into a world direction. The colour is made linear before the
// intensity multiplies it, so doubling the intensity doubles the light.
PosedLight PoseOf(const Light& light) {
  return {.position = light.transform().WorldPosition(),
          .direction = light.transform().WorldRotation() * -kAxisZ,
          .intensity = ToLinear(light.beam.color) * light.beam.intensity,
          .range = light.beam.range,
          .cone_degrees = light.beam.cone_degrees};
}

}  // namespace

std::optional<Shot> ComposeShot(const World& world) {
  // The studio stays only if no visible environment replaces it below.
  Shot shot{.lighting = Lighting::Of("studio")};
  bool has_camera = false;
  world.root().ForEach<Component>([&](const Component& component) {
    if (!component.visible()) return;
    if (const auto* camera = dynamic_cast<const Camera*>(&component)) {
      shot.viewpoint = ViewpointOf(*camera);
      has_camera = true;
    } else if (const auto* environment = dynamic_cast<const Environment*>(&component)) {
      shot.lighting = environment->lighting;
    } else if (const auto* instance = dynamic_cast<const ModelInstance*>(&component)) {
      shot.models.push_back(instance->Pose());
    } else if (const auto* light = dynamic_cast<const Light*>(&component)) {
      shot.lights.push_back(PoseOf(*light));
    } else if (const auto* particles = dynamic_cast<const ParticleSystem*>(&component)) {
      particles->AppendSprites(shot.sprites);
    }
  });
  // Checked after the walk, because the camera may come after anything else.
  if (!has_camera) return std::nullopt;
  return shot;
}

}  // namespace motorhum
