/*
 * Draws a shot: models, sky, shadows, glass and sprites, with a blurred reflection if there is a
 * floor. Draw lists the visible parts by layer, renders the mirror image first because the floor
 * reads it, then renders the view into a multisampled target and copies that to the surface. Both
 * images go through DrawPass. Prepared models and textures are kept between frames, and trimmed
 * only after drawing, since the listed items point into them.
 */
#include "platform/render/scene_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include <GLES3/gl3.h>

#include "platform/render/gl_context.h"

namespace motorhum {
namespace {

using Program = Shading::Program;

constexpr int kSamples = 4;
constexpr float kSharpest = 0.01F;         // radians of blur in the best of mirrors
constexpr int kMirrorRows = 200;           // whatever the window's size, the floor blurs as much
constexpr std::size_t kSparePrepared = 6;  // beyond those of the shot

// One triangle that reaches past the screen covers all of it without a seam along a diagonal.
constexpr std::array<Vec2, 3> kScreen{{{-1, -1}, {3, -1}, {-1, 3}}};
constexpr std::array<Vec2, 6> kSquare{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};

struct SpriteVertex {
  Vec3 position;
  Vec4 shape;
  Vec4 color;
};

// The one layer of a material whose reflection is sharp enough to be worked out at each pixel.
struct Gloss {
  Vec3 reflectance{0};  // head on
  float roughness = 0;
  bool is_base = false;
};

Gloss GlossOf(const Material& material) {
  constexpr Vec3 kDielectric{0.06F};
  constexpr float kPolished = 0.22F;
  // A polished base wins over any clearcoat. A rough one leaves the gloss to the clearcoat, and
  // without that the reflectance is zero, which DrawItem takes as matt.
  if (material.roughness < kPolished) {
    const float metallic = std::clamp(material.metallic, 0.F, 1.F);
    return {glm::mix(kDielectric, ToLinear(material.color) * 0.8F + kDielectric, metallic),
            material.roughness, true};
  }
  return {kDielectric * material.clearcoat, material.clearcoat_roughness};
}

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

const RenderTarget& Sized(std::optional<RenderTarget>& target, Size size,
                          RenderTarget::Options options) {
  // Only the size is compared, so a target of the right size is kept whatever the options say.
  // This is why Draw has separate targets for pictures with and without a sky.
  if (!target || target->surface().size != size) target.emplace(size, options);
  return *target;
}

void AppendQuad(const Sprite& sprite, const Pass& pass, std::vector<SpriteVertex>& vertices) {
  // The first two columns are the camera's right and up in the world, so the square always faces
  // the viewer.
  const Vec3 right = pass.eye_to_world[0];
  const Vec3 up = pass.eye_to_world[1];
  const Vec2 stretch{glm::dot(sprite.stretch, right), glm::dot(sprite.stretch, up)};
  const float length = glm::length(stretch);
  // A sprite with no stretch across the view takes any direction, which avoids a division by zero.
  // With radius 0.1 and a stretch of 0.3 the square reaches 0.4 along it and 0.1 across.
  const Vec2 way = length > 1e-5F ? stretch / length : Vec2{1, 0};
  const Vec3 along = (right * way.x + up * way.y) * (sprite.radius + length);
  const Vec3 across = (up * way.x - right * way.y) * sprite.radius;
  for (const Vec2& unit : kSquare) {
    const Vec2 corner = unit * 2.F - 1.F;
    vertices.push_back({sprite.position + along * corner.x + across * corner.y,
                        {corner, sprite.raggedness, sprite.seed},
                        sprite.color});
  }
}

// The glare around a lamp: strongest head on, and a little nearer than the lamp so that the body
// around it does not cut it off.
std::optional<Sprite> HaloOf(const PreparedModel::Lamp& lamp, const Mat4& to_world,
                             const Vec3& glow, const Pass& pass) {
  const Vec3 position = to_world * Vec4{lamp.position, 1};
  const float distance = glm::distance(pass.eye(), position);
  const Vec3 to_eye = (pass.eye() - position) / distance;
  const float facing = glm::dot(glm::mat3{to_world} * lamp.facing, to_eye);
  const float peak = std::max({glow.r, glow.g, glow.b});
  // A lamp of 0.01 square metres gets a radius of 0.14 + 0.17 = 0.31. Its halo is absent within
  // 0.31 of the eye and unfaded from 1.24 on, so it never fills the view.
  const float radius = 0.14F + 1.7F * std::sqrt(lamp.area);
  const float strength = glm::smoothstep(0.F, 0.7F, facing) * std::min(0.12F * peak, 0.7F) *
                         glm::smoothstep(radius, 4 * radius, distance) *
                         std::exp2(-pass.shot.lighting.fog * distance);
  // Written this way round, the test also drops a strength that is not a number, as when the eye
  // sits right on the lamp. An unlit lamp has strength 0 and leaves here too, before the division
  // by its peak.
  if (!(strength > 0.02F)) return std::nullopt;
  return Sprite{.position = position + to_eye * radius * 0.6F,
                .radius = radius,
                .color = {glow / peak * strength, 0}};
}

}  // namespace

SceneRenderer::SceneRenderer() {
  screen_.SetVertices<Vec2>(kScreen);
  square_.SetVertices<Vec2>(kSquare);
}

void SceneRenderer::Draw(const Shot& shot, const Surface& surface) {
  // This also prepares every model of the shot, so later calls to Prepare only look them up.
  const std::vector<Item> items = ListItems(shot);
  // Clearing and copying both heed the scissor test, so one left on would cut the picture.
  glDisable(GL_SCISSOR_TEST);
  // Colours are taken as already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  if (std::ranges::find(items, Item::Layer::kFloor, &Item::layer) != items.end()) {
    DrawMirror(shot, items, surface.size.aspect());
  }

  const auto format = shot.draws_sky ? Texture::Format::kRgb : Texture::Format::kRgba;
  const Surface& samples = Sized(shot.draws_sky ? picture_ : cutout_, surface.size,
                                 {.format = format, .depth = true, .samples = kSamples})
                               .surface();
  samples.Bind();
  DrawPass({shot, surface.size, false}, items);
  if (!samples.CopyTo(surface)) {
    // Samples resolve only into their own format, and a window may have been given another.
    const Surface& resolved = Sized(resolved_, surface.size, {.format = format}).surface();
    samples.CopyTo(resolved);
    resolved.CopyTo(surface);
  }

  const std::size_t held = prepared_.size();
  // Prepare moves what it uses to the front, so the models dropped from the back are those unused
  // for longest. A shot of two models leaves at most eight.
  std::erase_if(prepared_, [](const PreparedModel& model) { return model.orphaned(); });
  while (prepared_.size() > shot.models.size() + kSparePrepared) prepared_.pop_back();
  std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });
  if (prepared_.size() < held) ReturnFreedMemory();
}

const PreparedModel& SceneRenderer::Prepare(const PosedModel& posed) {
  const auto found = std::ranges::find_if(
      prepared_, [&](const PreparedModel& model) { return model.Fits(posed); });
  // One model can have several entries, one for each set of solid parts shown, because its shadows
  // differ between them.
  if (found == prepared_.end()) return prepared_.emplace_front(posed);
  prepared_.splice(prepared_.begin(), prepared_, found);
  return *found;
}

std::vector<SceneRenderer::Item> SceneRenderer::ListItems(const Shot& shot) {
  using enum Item::Layer;
  std::vector<Item> items;
  for (const PosedModel& posed : shot.models) {
    const PreparedModel& prepared = Prepare(posed);
    for (const PreparedModel::Part& part : prepared.parts()) {
      const std::optional<Mat4>& to_world = posed.nodes[part.node];
      if (!to_world) continue;
      const Material& material = posed.materials[part.material];
      Item::Layer layer = material.transparent ? kGlass : kSolid;
      // In a place everything but the floor counts as scenery, its transparent materials included.
      if (prepared.is_place()) layer = material.name == Model::kFloor ? kFloor : kScenery;
      // The pointers lead into the shot and into prepared_, so items must not outlive the shot or
      // the trimming in Draw.
      items.push_back({layer, &part, &material, &*to_world});
    }
  }
  // Being stable, the sort keeps the shot's order within a layer. DrawPass relies on the layers
  // lying together.
  std::ranges::stable_sort(items, {}, &Item::layer);
  return items;
}

void SceneRenderer::DrawMirror(const Shot& shot, const std::vector<Item>& items, float aspect) {
  // A window of 16:9 gives 355 by 200. The limits on the aspect keep the width between 20 and
  // 2000, never zero.
  const Size size{static_cast<int>(kMirrorRows * std::clamp(aspect, 0.1F, 10.F)), kMirrorRows};
  const RenderTarget& half_blurred = Sized(half_blurred_, size, {});
  const RenderTarget& mirror = Sized(mirror_, size, {.depth = true});
  const Pass pass{shot, size, true};
  mirror.surface().Bind();
  DrawPass(pass, items);

  // A texture can't be read while it is drawn into, so the blur goes sideways into the second
  // target and back again lengthwise. DrawPass has left blending and the depth test off, so each
  // step simply overwrites.
  const Shader& blur = shading_.Use(Program::kBlur);
  const auto smear = [&](const RenderTarget& from, const RenderTarget& to, Vec2 pixels) {
    to.surface().Bind();
    from.texture().Bind(Shading::kTextureUnit);
    blur.Set("u_step", pixels / Vec2(pass.size.width, pass.size.height));
    screen_.Draw();
  };
  // A rough floor draws a reflection out towards the viewer.
  smear(mirror, half_blurred, {0.6F, 0});
  smear(half_blurred, mirror, {0, 1 + shot.lighting.floor_grain});
  // It stays bound here for the floor in the main pass.
  mirror.texture().Bind(Shading::kMirrorUnit);
}

void SceneRenderer::DrawPass(const Pass& pass, const std::vector<Item>& items) {
  // Without glass this is the end of the list, and the span of glass items is empty.
  const auto glass = std::ranges::find(items, Item::Layer::kGlass, &Item::layer);
  shading_.Begin(pass);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  // Clearing depth needs depth writes, which the pass before this one left off.
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  for (const Item& item : std::span{items.begin(), glass}) DrawItem(pass, item);

  // From here on things are still hidden by what is solid, but no longer hide each other.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  // Indoors the scenery surrounds the view, so the sky is left out; an indoor shot without scenery
  // still gets it.
  const bool walled_in =
      pass.shot.lighting.indoors &&
      std::ranges::find(items, Item::Layer::kScenery, &Item::layer) != items.end();
  if (pass.shot.draws_sky && !walled_in) {
    shading_.Use(Program::kSky);
    screen_.Draw();
  }
  glEnable(GL_BLEND);
  if (!pass.mirrored) {
    DrawShadows(pass.shot);
    for (const Item& item : std::span{glass, items.end()}) DrawItem(pass, item);
    glDisable(GL_CULL_FACE);
  }
  DrawSprites(pass, items);

  // DrawItem may leave clockwise fronts behind, which would trouble whatever is drawn next.
  glFrontFace(GL_CCW);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
}

void SceneRenderer::DrawItem(const Pass& pass, const Item& item) {
  using enum Item::Layer;
  if (pass.mirrored && item.layer == kFloor) return;
  const Material& material = *item.material;
  const Gloss gloss = GlossOf(material);
  // Later choices override earlier ones, so scenery keeps its own program even in the mirror,
  // while models there get the simpler one for reflections.
  Program program = gloss.reflectance == Vec3{0} ? Program::kMatt : Program::kGlossy;
  if (pass.mirrored) program = Program::kMirrored;
  if (item.layer == kFloor) program = Program::kFloor;
  if (item.layer == kScenery) program = Program::kScenery;

  const Shader& shader = shading_.Use(program, material.main_texture != nullptr);
  if (material.main_texture) BindTexture(material.main_texture);
  const glm::mat3 axes{*item.to_world};
  const Vec4 finish{material.metallic, material.roughness, gloss.is_base ? 0 : 1,
                    material.double_sided ? 1 : 0};
  shader.Set("u_to_world", *item.to_world);
  // The inverse transpose keeps normals upright on surfaces that a node scales unevenly.
  shader.Set("u_normal_to_world", Mat4{glm::transpose(glm::inverse(axes))});
  shader.Set("u_color",
             Vec4{ToLinear(material.color), material.transparent ? material.color.a : 1});
  shader.Set("u_finish", glm::clamp(finish, 0.F, 1.F));
  shader.Set("u_glow", material.glow());
  // A roughness of 0.2 gives a blur of 0.04 + 0.01 = 0.05.
  shader.Set("u_gloss", Vec4{gloss.reflectance, gloss.roughness * gloss.roughness + kSharpest});

  // A node that mirrors its triangles turns their winding round, and so does the mirrored pass.
  // Where both apply they cancel out, and the front is counterclockwise again.
  glFrontFace((glm::determinant(axes) < 0) != pass.mirrored ? GL_CW : GL_CCW);
  Switch(GL_CULL_FACE, !material.double_sided);
  (pass.mirrored ? item.part->coarse : item.part->triangles).Draw();
}

void SceneRenderer::DrawShadows(const Shot& shot) {
  for (const PosedModel& posed : shot.models) {
    // Prepare may reorder the list here, but it moves whole nodes, so the pointers held by the
    // items stay valid. Places have no shadow and are skipped.
    const std::optional<PreparedModel::Shadow>& shadow = Prepare(posed).shadow();
    if (!shadow) continue;
    const Shader& shader = shading_.Use(Program::kShadow);
    shader.Set("u_to_world", posed.to_world);
    shader.Set("u_rectangle", shadow->rectangle);
    shadow->darkness.Bind(Shading::kTextureUnit);
    square_.Draw();
  }
}

// Gathers the shot's own sprites and the lamps' halos into one list of vertices, so that a single
// draw call shows them all. The squares depend on the camera and are built anew for each pass.
void SceneRenderer::DrawSprites(const Pass& pass, const std::vector<Item>& items) {
  std::vector<SpriteVertex> vertices;
  for (const Sprite& sprite : pass.shot.sprites) AppendQuad(sprite, pass, vertices);
  for (const Item& item : items) {
    for (const PreparedModel::Lamp& lamp : item.part->lamps) {
      const auto halo = HaloOf(lamp, *item.to_world, item.material->glow(), pass);
      if (halo) AppendQuad(*halo, pass, vertices);
    }
  }
  if (vertices.empty()) return;
  shading_.Use(Program::kSprite);
  sprites_.SetVertices<SpriteVertex>(vertices);
  sprites_.Draw();
}

void SceneRenderer::BindTexture(const std::shared_ptr<const Bitmap>& bitmap) {
  // The texture is only made if the bitmap has no entry yet, so models that share a bitmap share
  // one upload. Draw drops the entry once the bitmap is gone.
  const auto entry = textures_.try_emplace(bitmap, bitmap->size, Texture::Format::kRgba,
                                           bitmap->pixels.data(), Texture::Sampling::kTiled);
  entry.first->second.Bind(Shading::kTextureUnit);
}

}  // namespace motorhum
