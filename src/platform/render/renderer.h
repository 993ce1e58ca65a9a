// Draws a world: its 3D view over the whole surface, then its canvases. Needs a current GlContext.
#pragma once

#include "platform/render/gl_objects.h"
#include "platform/render/model_pictures.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/ui_renderer.h"

namespace motorhum {

class World;

class Renderer {
 public:
  enum class Pictures { kOneAFrame, kAllAtOnce };

  Renderer(World& world, Pictures pace);

  void Draw(const Surface& surface);

 private:
  World& world_;
  Pictures pace_;
  SceneRenderer scene_;
  ModelPictures pictures_;
  UiRenderer ui_;
};

}  // namespace motorhum
