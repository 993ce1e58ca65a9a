// Draws shots: the 3D half of a picture.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics/shot.h"
#include "platform/render/gl_objects.h"
#include "platform/render/prepared_model.h"
#include "platform/render/shading.h"

namespace motorhum {

class SceneRenderer {
 public:
  SceneRenderer();

  // Replaces all of `surface`, and leaves it bound with depth test, culling and blending off. What
  // a shot without a sky leaves clear is transparent (premultiplied).
  void Draw(const Shot& shot, const Surface& surface);

 private:
  // A part of a model that is shown, where it is and what it wears.
  struct Item {
    enum class Layer { kSolid, kFloor, kScenery, kGlass };  // near before far, then what blends

    Layer layer;
    const PreparedModel::Part* part;
    const Material* material;
    const Mat4* to_world;
  };

  const PreparedModel& Prepare(const PosedModel& posed);
  std::vector<Item> ListItems(const Shot& shot);
  void DrawMirror(const Shot& shot, const std::vector<Item>& items, float aspect);
  void DrawPass(const Pass& pass, const std::vector<Item>& items);
  void DrawItem(const Pass& pass, const Item& item);
  void DrawShadows(const Shot& shot);
  void DrawSprites(const Pass& pass, const std::vector<Item>& items);
  void BindTexture(const std::shared_ptr<const Bitmap>& bitmap);

  Shading shading_;
  VertexArray screen_{2};
  VertexArray square_{2};
  VertexArray sprites_{3, 4, 4};
  std::optional<RenderTarget> picture_;
  std::optional<RenderTarget> cutout_;  // for shots without a sky
  std::optional<RenderTarget> resolved_;
  std::optional<RenderTarget> mirror_;
  std::optional<RenderTarget> half_blurred_;
  std::list<PreparedModel> prepared_;  // the last drawn first
  std::map<std::weak_ptr<const Bitmap>, Texture, std::owner_less<>> textures_;
};

}  // namespace motorhum
