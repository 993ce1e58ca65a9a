#include "platform/render/renderer.h"

#include <cmath>
#include <limits>

#include <GLES3/gl3.h>

#include "platform/graphics/compose_shot.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas_view.h"

namespace motorhum {
namespace {

constexpr Color kBackdrop = Color::Bytes(14, 16, 20);

// A camera's angle spans the canvas, so the vehicle keeps its place among the controls in a window
// that shows more above and below.
float WidenedToWindow(float field_of_view, Size size) {
  const float taller =
      size.height / (CanvasView{Vec2(size.width, size.height)}.scale() * kCanvasSize.y);
  return 2 * glm::degrees(std::atan(std::tan(glm::radians(field_of_view / 2)) * taller));
}

}  // namespace

Renderer::Renderer(World& world, Pictures pace)
    : world_(world),
      pace_(pace),
      pictures_(world.models(), scene_),
      ui_([this](const std::string& name) { return pictures_.Of(name); }) {}

void Renderer::Draw(const Surface& surface) {
  if (std::optional<Shot> shot = ComposeShot(world_)) {
    shot->viewpoint.field_of_view = WidenedToWindow(shot->viewpoint.field_of_view, surface.size);
    scene_.Draw(*shot, surface);
  } else {
    surface.Bind();
    glClearColor(kBackdrop.r, kBackdrop.g, kBackdrop.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  pictures_.Allow(pace_ == Pictures::kOneAFrame ? 1 : std::numeric_limits<int>::max());
  ui_.Draw(world_.ui(), surface);
}

}  // namespace motorhum
