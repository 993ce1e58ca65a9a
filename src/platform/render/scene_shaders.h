// The GLSL of the 3D view, written to run well on software GL too. There a small triangle costs
// some thirty pixels' worth of shading, so all but sharp reflections is worked out at the vertices;
// and a pass over the whole picture is dear, so each shader tone-maps its own output.
#pragma once

#include <string_view>

namespace motorhum::glsl {

// Goes before every shader below, after the constants of the place's lighting (kZenith and so on).
inline constexpr std::string_view kCommon = R"(
uniform vec3 u_eye, u_fill_direction;
uniform vec4 u_lamps[3 * kMaxLamps];  // position and 1 / range squared; cone; intensity
uniform int u_lamp_count;
uniform sampler2D u_texture, u_noise, u_mirror;

float Saturate(float x) { return clamp(x, 0.0, 1.0); }
float Pow5(float x) { float square = x * x; return square * square * x; }

vec3 Air(vec3 ray) {
  float up = max(ray.y, 0.0);
  float toward = Saturate(dot(ray.xz, normalize(kKeyDirection.xz)) * 0.5 + 0.5);
  float low = 1.0 / (1.0 + up * 7.0);
  float glow = low * low * toward;
  return mix(kZenith, kHorizon, low * (1.0 - up)) + kSunset * glow * (0.05 + glow * toward * toward);
}

vec3 Sky(vec3 ray, float softness) {
  return mix(kGround, Air(ray), smoothstep(-softness, softness, ray.y));
}

// The light of one strip along `ray`, blurred over `softness` radians. It is hit exactly, so its
// reflection stays sharp at any size and slides over the body as it should.
float Strip(vec3 from, vec3 ray, float softness, vec3 center, mat3 axes, vec2 size, float spacing) {
  vec3 start = (from - center) * axes, way = ray * axes;
  float travel = -start.z / max(way.z, 1e-3);
  vec2 at = start.xy + way.xy * travel;
  if (spacing > 0.0) at.x -= spacing * floor(at.x / spacing + 0.5);
  float blur = max(travel * softness, 1e-3);
  vec2 cover = clamp((size + blur - abs(at)) * (0.5 / blur), vec2(0.0), min(size / blur, 1.0));
  return cover.x * cover.y * Saturate(way.z * 8.0 - 0.2);
}

vec3 Reflected(vec3 from, vec3 ray, float softness) {
  return Sky(ray, softness + 0.02) STRIPS(from, ray, softness);
}

vec3 Daylight(vec3 n) {
  return mix(kAmbientBelow, kAmbientAbove, n.y * 0.5 + 0.5) +
         kKey * Saturate(dot(n, kKeyDirection)) + kFill * Saturate(dot(n, u_fill_direction));
}

vec3 Lamplight(vec3 position, vec3 n) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < u_lamp_count; ++i) {
    vec3 to_lamp = u_lamps[3 * i].xyz - position;
    float square = dot(to_lamp, to_lamp);
    to_lamp *= inversesqrt(square + 1e-6);
    float reach = Saturate(1.0 - square * u_lamps[3 * i].w);
    float cone = Saturate(dot(vec4(to_lamp, 1.0), u_lamps[3 * i + 1]));
    sum += u_lamps[3 * i + 2].rgb *
           (Saturate(dot(n, to_lamp) * 0.9 + 0.1) * reach * reach * cone * cone / (square + 0.15));
  }
  return sum;
}

// A filmic curve, then nearly sRGB. What is far too bright bleeds to white, as on film.
vec3 Develop(vec3 light) {
  vec3 x = max(light * kExposure, 0.0);
  x += 0.012 * max(max(x.r, max(x.g, x.b)) - 1.0, 0.0);
  x = min(x * (2.2 * x + 0.17) / (x * (2.12 * x + 0.9) + 0.27), 1.0);
  return 1.1 * sqrt(x) - 0.1 * x;
}

// Breaks up the bands of dark gradients.
float Dither(vec2 pixel) {
  return (fract(52.98 * fract(dot(pixel, vec2(0.06711, 0.00584)))) - 0.5) / 255.0;
}
)";

// Compiled with one of MATT, GLOSSY, SCENERY, FLOOR and MIRRORED, and with TEXTURED or without.
inline constexpr std::string_view kSurfaceVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;  // alpha is the share of the surroundings that it sees
uniform mat4 u_to_clip, u_to_world, u_normal_to_world;
uniform vec4 u_color;
uniform vec4 u_finish;  // metallic, roughness, share of the base's reflection done here, two-sided
uniform vec3 u_glow;
out vec3 v_position, v_normal;
out vec2 v_uv;
out vec4 v_light;  // developed, unless the fragment shader adds to it

vec4 Shade(vec3 position, vec3 n, vec3 to_eye, vec3 albedo) {
  if (u_finish.w > 0.0 && dot(n, to_eye) < -0.2) n = -n;
  float metallic = u_finish.x, roughness = u_finish.y;
  float open = a_color.a * (0.55 + 0.45 * Saturate(position.y * 2.5 + n.y));
  float mirror_open = Saturate(open * 1.5 - 0.15);
  vec3 ray = reflect(-to_eye, n);
  vec3 lamps = Lamplight(position, n);

  vec3 fresnel = mix(vec3(0.04), albedo, metallic);
  float grazing = Pow5(1.0 - Saturate(dot(n, to_eye))) * (1.0 - roughness) * (1.0 - roughness);
  fresnel = mix(fresnel, vec3(1.0), grazing * 0.5);
  vec3 sheen = mix(Reflected(position, ray, roughness * roughness * 1.5 + 0.2) * u_finish.z,
                   Daylight(ray), Saturate(0.12 + roughness * 0.8));
  return vec4(albedo * ((1.0 - metallic) * u_color.a) * (Daylight(n) * open + lamps) +
                  fresnel * (sheen * mirror_open + lamps * 0.5) + u_glow,
              mirror_open);
}

void main() {
  vec3 position = (u_to_world * vec4(a_position, 1.0)).xyz;
  vec3 n = normalize(mat3(u_normal_to_world) * a_normal);
  vec3 to_eye = normalize(u_eye - position);
  vec3 albedo = u_color.rgb * a_color.rgb;
  float clear = exp2(-kFog * distance(u_eye, position));
  gl_Position = u_to_clip * vec4(position, 1.0);
  v_position = position;
  v_normal = n;
  v_uv = a_uv;
#if defined(GLOSSY)
  v_light = Shade(position, n, to_eye, albedo);
#elif defined(MATT)
  v_light = vec4(Develop(Shade(position, n, to_eye, albedo).rgb), u_color.a);
#elif defined(MIRRORED)
  // The picture in the floor is small and blurred, so plain shading will do.
  vec3 light = albedo * Daylight(n) * a_color.a * 0.8 + u_glow;
  v_light = vec4(Develop(light / (1.0 + position.y * position.y * 2.5)), 1.0);
#elif defined(SCENERY)
  vec3 light = albedo + u_color.rgb * 0.25 * Lamplight(position, n) + u_glow;
  v_light = vec4(Develop(mix(Air(-to_eye), light, clear)), 1.0);
#else
  v_light = vec4(mix(Air(-to_eye), albedo, clear),
                 kFloorGloss * clear * (0.16 + 0.7 * Pow5(1.0 - abs(to_eye.y))));
#endif
}
)";

// What v_light holds depends on the variant. For GLOSSY and FLOOR it is undeveloped light, whose
// alpha weighs the reflection, so the texel is squared to turn it from display values into light,
// the rough inverse of Develop: 0.5 counts as 0.25. The floor squares the mirror's picture for the
// same reason. For the others v_light is already developed and takes the texel as it is. Reversing
// n leaves the glossy ray unchanged, since facing changes sign too. u_pixel scales window
// coordinates to 0 to 1, so the mirror may have fewer pixels than the picture.
inline constexpr std::string_view kSurfaceFragment = R"(
in vec3 v_position, v_normal;
in vec2 v_uv;
in vec4 v_light;
uniform vec4 u_color;
uniform vec4 u_gloss;  // what the sharp layer reflects head on, and its blur
uniform vec2 u_pixel;
out vec4 o_color;

void main() {
#ifdef TEXTURED
  vec3 texel = texture(u_texture, v_uv).rgb;
#else
  vec3 texel = vec3(1.0);
#endif

#if defined(GLOSSY)
  vec3 n = normalize(v_normal);
  vec3 to_eye = normalize(u_eye - v_position);
  float facing = dot(n, to_eye);
  vec3 ray = 2.0 * facing * n - to_eye;
  // A reflection finer than a pixel would sparkle.
  float softness = u_gloss.a + min(0.7 * length(fwidth(n)), 0.3);
  float grazing = 0.7 * Pow5(1.0 - abs(facing));
  vec3 light = v_light.rgb * texel * texel * (1.0 - grazing) +
               Reflected(v_position, ray, softness) * (u_gloss.rgb + grazing) * Saturate(v_light.a);
  o_color = vec4(Develop(light), u_color.a);
#elif defined(FLOOR)
  vec3 light = v_light.rgb * texel * texel + u_color.rgb * 0.25 * Lamplight(v_position, vec3(0, 1, 0));
  vec2 grain = (texture(u_noise, v_position.xz * 0.4).gb - 0.5) * kFloorGrain;
  vec3 mirrored = textureLod(u_mirror, gl_FragCoord.xy * u_pixel + vec2(0.0, grain.x * 0.03), 0.0).rgb;
  light = (light + mirrored * mirrored * v_light.a) * (1.0 + grain.x * 1.3 + grain.y * 0.6);
  o_color = vec4(Develop(light) + Dither(gl_FragCoord.xy), 1.0);
#elif defined(SCENERY)
  o_color = vec4(v_light.rgb * texel + Dither(gl_FragCoord.xy), 1.0);
#else
  o_color = v_light * vec4(texel, 1.0);
#endif
}
)";

// One triangle over the whole picture, behind everything.
inline constexpr std::string_view kScreenVertex = R"(
layout(location = 0) in vec2 a_position;
uniform mat4 u_to_ray;
out vec2 v_uv;
out vec3 v_ray;

void main() {
  v_uv = a_position * 0.5 + 0.5;
  v_ray = (u_to_ray * vec4(a_position, 1.0, 1.0)).xyz;
  gl_Position = vec4(a_position, 1.0, 1.0);
}
)";

// The ray arrives unnormalised, since only the plain vector may be interpolated over the triangle,
// and Sky needs unit length to read ray.y as the sine of the elevation. A softness of 0.05 blends
// ground into air over about three degrees on either side of the horizon, with equal shares at
// ray.y = 0. Dither comes after Develop because its shift, at most half a step of 1/255, is meant
// for the stored value.
inline constexpr std::string_view kSkyFragment = R"(
in vec3 v_ray;
out vec4 o_color;

void main() {
  vec3 ray = normalize(v_ray);
  o_color = vec4(Develop(Sky(ray, 0.05)) + Dither(gl_FragCoord.xy), 1.0);
}
)";

// Blurs along u_step only, so a blur in both directions takes two passes with steps at right
// angles. The weights sum to 1 (twice 0.3 and twice 0.2), which keeps brightness and alpha as they
// were, and the samples lie evenly on both sides, so the picture does not shift. With a step of
// one texel the offsets fall between texels, where linear filtering lets one fetch mix two of
// them. The values are not developed again.
inline constexpr std::string_view kBlurFragment = R"(
in vec2 v_uv;
uniform vec2 u_step;
out vec4 o_color;

void main() {
  o_color = 0.3 * (texture(u_texture, v_uv - 0.7 * u_step) + texture(u_texture, v_uv + 0.7 * u_step)) +
            0.2 * (texture(u_texture, v_uv - 2.4 * u_step) + texture(u_texture, v_uv + 2.4 * u_step));
}
)";

// u_rectangle holds a corner in xy and the extent in zw, both on the model's x and z axes: with
// (-1, -2, 2, 4), a_position (0, 0) lands at (-1, -2) and (1, 1) at (1, 2). The same a_position
// serves as the texture coordinate. Only x and z follow the whole matrix; the height is that of
// the model's origin, raised by 0.004 so that the shadow does not fight with ground at the same
// depth.
inline constexpr std::string_view kShadowVertex = R"(
layout(location = 0) in vec2 a_position;
uniform mat4 u_to_clip, u_to_world;
uniform vec4 u_rectangle;
out vec2 v_uv;

void main() {
  vec2 ground = u_rectangle.xy + a_position * u_rectangle.zw;
  vec4 position = u_to_world * vec4(ground.x, 0.0, ground.y, 1.0);
  position.y = u_to_world[3].y + 0.004;  // it stays on the ground when the vehicle tilts
  v_uv = a_position;
  gl_Position = u_to_clip * position;
}
)";

// The texture's red is the share of light taken away. With s for that share, 1 - s of the light is
// left, which is about sqrt(1 - s) in display values, and blending black with alpha 1 - sqrt(1 -
// s) leaves just that much of the ground. For s = 0.75 a quarter of the light remains, its root is
// 0.5, and so alpha is 0.5; 0 and 1 stay as they are.
inline constexpr std::string_view kShadowFragment = R"(
in vec2 v_uv;
out vec4 o_color;

// The blend works on sRGB values, in which a shadow is less deep than in light.
void main() { o_color = vec4(0.0, 0.0, 0.0, 1.0 - sqrt(1.0 - texture(u_texture, v_uv).r)); }
)";

// The corners come in world space, as no model matrix is applied, so whoever fills the vertices
// must already have turned each sprite towards the eye. Nothing here is a uniform of a single
// sprite, which lets many share one draw call. Raggedness, seed and colour are interpolated like
// the rest, so they must be equal at all corners of a sprite to stay constant across it. v_height
// is the height above y = 0.
inline constexpr std::string_view kSpriteVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_shape;
layout(location = 2) in vec4 a_color;
uniform mat4 u_to_clip;
out vec4 v_shape, v_color;
out float v_height;

void main() {
  v_height = a_position.y;
  v_shape = a_shape;
  v_color = a_color;
  gl_Position = u_to_clip * vec4(a_position, 1.0);
}
)";

// body is 1 in the middle and 0 from the unit circle outwards, so the square's corners stay clear.
// Raggedness chooses the kind: at 0 a glow with a tight core, which at half the radius is down to
// 0.75 * 0.75 / 4.5 = 0.125; above 0 a wisp torn by noise. At raggedness 1, noise of 0.3 or less
// makes the factor zero or negative and leaves a hole. The seed moves the sample, so sprites with
// different seeds tear differently. v_color scales all four channels and is not developed.
inline constexpr std::string_view kSpriteFragment = R"(
in vec4 v_shape;  // the place in the sprite from -1 to 1, raggedness, seed
in vec4 v_color;
in float v_height;
out vec4 o_color;

void main() {
  float square = dot(v_shape.xy, v_shape.xy);
  float body = Saturate(1.0 - square);
  float halo = body * body / (1.0 + 14.0 * square);
  float noise = textureLod(u_noise, v_shape.xy * 0.16 + v_shape.w * vec2(7.0, 31.0), 0.0).r;
  float wisp = smoothstep(0.0, 0.7, body * (1.0 + v_shape.z * (noise * 3.0 - 1.9))) * body;
  // A glow dies away towards the ground, which would else cut it off in a straight line.
  o_color = v_color * (v_shape.z > 0.0 ? wisp : halo * smoothstep(0.0, 0.35, v_height));
}
)";

}  // namespace motorhum::glsl
