// Small pictures of models on a clear ground, for lists. Each is drawn when first asked for.
#pragma once

#include <map>
#include <string>

#include "platform/graphics/model_library.h"
#include "platform/render/gl_objects.h"
#include "platform/render/scene_renderer.h"

namespace motorhum {

class ModelPictures {
 public:
  static constexpr Size kSize{576, 324};

  ModelPictures(ModelLibrary& models, SceneRenderer& renderer)
      : models_(models), renderer_(renderer) {}

  // How many may be drawn from now on, so that a list does not hold up a frame for long.
  void Allow(int count) { allowance_ = count; }

  // Premultiplied, with its bottom row at v = 0. Null while it waits for its turn.
  const Texture* Of(const std::string& name);

 private:
  ModelLibrary& models_;
  SceneRenderer& renderer_;
  int allowance_ = 0;
  std::map<std::string, RenderTarget> pictures_;
};

}  // namespace motorhum
