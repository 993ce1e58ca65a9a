/*
 * Gathers quads into batches of one material and draws each batch with the shader of its kind. Add
 * drops quads outside their clip and appends the others to the batch that BatchFor picks. Draw
 * goes through the batches in the order they were opened, which keeps overlapping quads in the
 * order they were added. For boxes, glows and arcs the fragment code finds a signed distance to
 * the outline, negative inside, which Paint turns into coverage.
 */
#include "platform/render/ui_batches.h"

#include <span>
#include <string>

#include <GLES3/gl3.h>

namespace motorhum {
namespace {

// Pixels become clip space here: x = 200 on a surface 800 wide gives -0.5. Unlike the flat
// outputs, color is interpolated between the corners, which is what draws a linear gradient.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec4 a_place;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec4 a_rim_color;
layout(location = 3) in vec4 a_shape;
layout(location = 4) in vec2 a_bands;
layout(location = 5) in vec4 a_arc;
uniform vec2 u_surface;
out vec2 local;
out vec4 color;
flat out vec4 rim_color, shape, arc;
flat out vec2 bands;

void main() {
  gl_Position = vec4(a_place.xy / u_surface * 2.0 - 1.0, 0.0, 1.0);
  local = a_place.zw;
  color = a_color;
  rim_color = a_rim_color;
  shape = a_shape;
  bands = a_bands;
  arc = a_arc;
})";

// In a box with half sizes 50 and 20 and radius 5, BoxDistance at (50, 0) has q = (5, -15), so 5 +
// 0 - 5 = 0: on the outline. StrokeDistance hollows the shape: 10 pixels deep under a stroke of 4
// it gives max(-10, 6) = 6, which is outside. A border thinner than a pixel is faded in Paint to
// its width.
constexpr const char* kFragmentCommon = R"(
in vec2 local;
in vec4 color;
flat in vec4 rim_color, shape, arc;
flat in vec2 bands;
uniform sampler2D u_texture;
out vec4 result;

float BoxDistance() {
  vec2 q = abs(local) - shape.xy + shape.z;
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - shape.z;
}

vec4 Paint(vec4 inner, float distance) {
  float cover = clamp(0.5 - distance / shape.w, 0.0, 1.0);
  cover = shape.w > 2.0 ? cover * cover * (3.0 - 2.0 * cover) : cover;
  vec4 border = rim_color * clamp(distance + bands.y + 0.5, 0.0, min(bands.y, 1.0));
  return (border + inner * (1.0 - border.a)) * cover;
}

float StrokeDistance() {
  float distance = BoxDistance();
  return max(distance, -distance - bands.x);
}

// The point, turned so that the arc's middle is up and mirrored onto the right half.
vec2 ArcPoint() {
  return vec2(abs(local.x * arc.y - local.y * arc.x), local.x * arc.x + local.y * arc.y);
}

// Dark gradients show their steps without it.
vec4 Dither(vec4 c) {
  float noise = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
  return c + noise / 255.0 * min(c.a * 16.0, 1.0) * vec4(1.0, 1.0, 1.0, 0.0);
}
)";

// In the order of UiBatches::Kind.
constexpr const char* kFragmentBodies[] = {
    "result = Dither(color);",
    "result = Paint(color, StrokeDistance());",
    R"(float reach = smoothstep(0.0, 1.0, length(local / shape.xy));
       result = Dither(Paint(mix(color, rim_color, reach), StrokeDistance()));)",
    R"(vec2 p = ArcPoint();
       float past = p.x * arc.w - p.y * arc.z;
       float cut = dot(p, arc.zw) > 0.0 ? past : sign(past) * length(p);
       result = Paint(color, max(StrokeDistance(), cut));)",
    R"(vec2 p = ArcPoint();
       float half_stroke = bands.x / 2.0;
       float cap = length(p - arc.zw * (shape.x - half_stroke)) - half_stroke;
       result = Paint(color, p.x * arc.w > p.y * arc.z ? cap : StrokeDistance());)",
    "result = color * texture(u_texture, local).r;",
    // A picture is mostly shown smaller than it is, and its shadow and glare run up to its rim.
    R"(vec4 d = vec4(0.25, 0.25, -0.25, -0.25) * fwidth(local).xyxy;
       vec4 sum = texture(u_texture, local + d.xy) + texture(u_texture, local + d.zy) +
                  texture(u_texture, local + d.xw) + texture(u_texture, local + d.zw);
       vec2 inside = smoothstep(0.0, 0.05, min(local, 1.0 - local));
       result = color * sum * (0.25 * inside.x * inside.y);)",
};

}  // namespace

// The component counts follow UiVertex's fields in order; position and local share the first four.
UiBatches::UiBatches() : vertex_array_({4, 4, 4, 4, 2, 4}) {
  for (const char* body : kFragmentBodies) {
    shaders_.emplace_back(kVertexSource,
                          std::string(kFragmentCommon) + "void main() {" + body + "}");
  }
}

void UiBatches::Add(const Material& material, const UiQuad& quad) {
  Area covered{quad[0].position, quad[0].position};
  for (const UiVertex& vertex : quad) covered = covered.Around({vertex.position, vertex.position});
  // Only a quad whose bounding box misses the clip is dropped; the scissor in Draw trims one that
  // crosses it.
  if (covered.Within(material.clip).empty()) return;

  Batch& batch = BatchFor(material, covered);
  batch.covered = batch.covered.Around(covered);
  for (const int corner : {0, 1, 2, 0, 2, 3}) batch.vertices.push_back(quad[corner]);
}

// A quad may join an earlier batch as long as it passes under nothing drawn since.
UiBatches::Batch& UiBatches::BatchFor(const Material& material, const Area& covered) {
  for (std::size_t i = used_; i-- > 0;) {
    if (batches_[i].material == material) return batches_[i];
    // The material is compared first, since a quad may overlap the batch it joins: it is appended
    // last and lands on top. The boxes may meet where the quads do not, which costs an extra batch
    // but never the order.
    if (!batches_[i].covered.Within(covered).empty()) break;
  }
  if (used_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[used_++];
  batch.material = material;
  batch.covered = covered;
  batch.vertices.clear();
  return batch;
}

void UiBatches::Draw(const Surface& surface) {
  surface.Bind();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const Batch& batch : std::span(batches_).first(used_)) {
    const auto& [kind, texture, clip] = batch.material;
    const glm::ivec2 low = glm::round(clip.low);
    // Both edges are rounded before the size is taken, so clips that share an edge still meet:
    // 10.4 to 20.6 becomes 10 to 21, a width of 11.
    const glm::ivec2 size = glm::ivec2(glm::round(clip.high)) - low;
    glScissor(low.x, low.y, size.x, size.y);
    const Shader& shader = shaders_[static_cast<std::size_t>(kind)];
    shader.Use();
    shader.Set("u_surface", Vec2(surface.size.width, surface.size.height));
    if (texture != nullptr) texture->Bind();
    vertex_array_.SetVertices(std::span(batch.vertices));
    vertex_array_.Draw();
  }
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace motorhum
