/*
 * Draws a named model once, at rest and in studio light, into a render target that is kept for
 * later calls. Of spends one unit of the allowance on a new picture and nothing on a kept one.
 */
#include "platform/render/model_pictures.h"

#include <utility>

namespace motorhum {
namespace {

constexpr float kYaw = 52;
constexpr float kPitch = 9;
constexpr float kFieldOfView = 18;
constexpr float kMargin = 0.1F;  // room for the shadow

Shot PortraitOf(std::shared_ptr<const Model> model) {
  PosedModel posed = PosedModel::AtRest(std::move(model));
  for (const std::string_view name : Model::kAlternatives) posed.Hide(name);
  return {.viewpoint = Viewpoint::Framing(posed.ShownPoints(), {kYaw, kPitch, kFieldOfView},
                                          ModelPictures::kSize.aspect(), 1 - kMargin),
          .lighting = Lighting::Of("studio"),
          .models = {std::move(posed)},
          .draws_sky = false};
}

}  // namespace

const Texture* ModelPictures::Of(const std::string& name) {
  auto picture = pictures_.find(name);
  if (picture == pictures_.end()) {
    if (allowance_ <= 0) return nullptr;
    --allowance_;
    // Entries of a std::map stay where they are, so pointers handed out earlier survive this
    // insertion.
    picture = pictures_.emplace(name, RenderTarget(kSize, {Texture::Format::kRgba})).first;
    renderer_.Draw(PortraitOf(models_.Load(name)), picture->second.surface());
  }
  return &picture->second.texture();
}

}  // namespace motorhum
