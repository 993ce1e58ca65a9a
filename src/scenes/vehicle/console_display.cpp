/*
 * Projects two opposite corners of the model's screen through the console camera every frame and
 * fits a tachometer between them on the canvas. The display is hidden when that camera is off,
 * when the gauge is off its face or when a corner lies behind the eye.
 */
#include "scenes/vehicle/console_display.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/graphics/camera.h"
#include "scenes/kit/kit.h"
#include "scenes/vehicle/every_frame.h"
#include "scenes/vehicle/tachometer.h"
#include "scenes/vehicle/vehicle_scene.h"

namespace motorhum {
namespace {

// Where a point of the screen, from -0.5 to 0.5 each way, is on the canvas; nowhere if it lies
// behind the camera.
std::optional<Vec2> Project(const Camera& camera, const Object& screen, Vec2 point) {
  const Vec4 seen = glm::inverse(camera.transform().WorldMatrix()) *
                    screen.transform().WorldMatrix() * Vec4{point, 0, 1};
  if (seen.z >= 0) return std::nullopt;
  // Half the canvas height over the tangent of half the vertical angle; at 90 degrees the tangent
  // is 1 and the focal length equals that half height.
  const float focal_length = kCanvasCentre.y / std::tan(glm::radians(camera.field_of_view / 2));
  return kCanvasCentre + Vec2{seen} * focal_length / -seen.z;
}

bool LayOver(Object& display, Vec2 size, const Camera& camera, const Object& screen) {
  const auto low = Project(camera, screen, {-0.5F, -0.5F});
  const auto high = Project(camera, screen, {0.5F, 0.5F});
  if (!low || !high) return false;
  // The smaller ratio wins below, so the face keeps its proportions: a 300 by 200 gap over a 100
  // by 100 face gives 3 and 2, and a scale of 2.
  const Vec2 fit = glm::abs(*high - *low) / size;
  display.transform().position = Vec3{(*low + *high) / 2.F, 0};
  display.transform().scale = Vec3{std::min(fit.x, fit.y)};
  return true;
}

}  // namespace

void BuildConsoleDisplay(VehicleScene& scene) {
  // It is part of the picture, so it lies under the controls.
  Object& layer = scene.world.AddObject("console-layer");
  layer.Add<Canvas>(Canvas::kSceneLayer - 1);
  Object& display = kit::Group(layer, "console-display");
  const auto face =
      scene.vehicle.cast.needle.empty() ? Tachometer::Face::kWhole : Tachometer::Face::kDigits;
  display.Add<Tachometer>(scene.vehicle.tachometer, scene.links.gauge, face);
  display.Hide();

  // The tests run from left to right, so LayOver moves the display only when the first two hold.
  layer.Add<EveryFrame>([&display, face, &gauge = scene.links.gauge,
                         &camera = *scene.stage.console_camera.Get<Camera>(),
                         &screen = scene.stage.model.NodeNamed("console-screen")] {
    display.SetShown(camera.visible() && !gauge.off_face &&
                     LayOver(display, Tachometer::SizeOf(face), camera, screen));
  });
}

}  // namespace motorhum
