// The GLSL of the 3D view. Each shader tone-maps its own output: on software GL a pass over the
// whole picture costs as much as drawing the vehicle.
#pragma once

#include <string_view>

namespace motorhum::glsl {

// Goes before each fragment shader below.
inline constexpr std::string_view kCommon = R"(
uniform vec3 u_eye;
uniform vec3 u_zenith, u_horizon, u_ground, u_sunset;
uniform vec2 u_sunset_bearing;
uniform float u_exposure;
uniform sampler2D u_noise;
out vec4 o_color;

float Saturate(float x) { return clamp(x, 0.0, 1.0); }
float Pow5(float x) { float square = x * x; return square * square * x; }

vec3 Air(vec3 ray) {
  float up = max(ray.y, 0.0);
  float toward = Saturate(dot(ray.xz, u_sunset_bearing) * 0.5 + 0.5);
  float low = 1.0 / (1.0 + up * 7.0);
  return mix(u_zenith, u_horizon, low * (1.0 - up)) +
         u_sunset * (low * low * low * (0.04 + toward * toward * toward));
}

vec3 Sky(vec3 ray, float softness) {
  return mix(u_ground, Air(ray), smoothstep(-softness, softness, ray.y));
}

// A filmic curve, then nearly sRGB. What is far too bright bleeds to white, as on film.
vec3 Develop(vec3 light) {
  vec3 x = max(light * u_exposure, 0.0);
  x += 0.03 * max(max(x.r, max(x.g, x.b)) - 1.0, 0.0);
  x = min(x * (2.0 * x + 0.3) / (x * (1.93 * x + 1.0) + 0.36), 1.0);
  return 1.1 * sqrt(x) - 0.1 * x;
}

// Breaks up the bands of dark gradients.
float Dither() {
  return (fract(52.98 * fract(dot(gl_FragCoord.xy, vec2(0.06711, 0.00584)))) - 0.5) / 255.0;
}
)";

inline constexpr std::string_view kSurfaceVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_to_clip, u_to_world, u_normal_to_world;
out vec3 v_position, v_normal;
out vec2 v_uv;
out vec4 v_color;

void main() {
  vec4 position = u_to_world * vec4(a_position, 1.0);
  v_position = position.xyz;
  v_normal = mat3(u_normal_to_world) * a_normal;
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_to_clip * position;
}
)";

// Compiled with one of PLAIN, COATED, SCENERY, FLOOR and MIRRORED, and with TEXTURED or without.
inline constexpr std::string_view kSurfaceFragment = R"(
in vec3 v_position, v_normal;
in vec2 v_uv;
in vec4 v_color;  // alpha is the share of the surroundings that the point sees

uniform vec4 u_color;
uniform vec4 u_finish;  // metallic, roughness, clear coat, its roughness
uniform vec3 u_glow;
uniform sampler2D u_texture, u_mirror;
uniform vec3 u_ambient_above, u_ambient_below, u_key, u_key_direction, u_fill, u_fill_direction;
uniform vec4 u_strips[4 * STRIPS];  // plane; length axis; width axis; radiance
uniform vec4 u_strip_sizes[STRIPS];  // half length, half width, spacing, 1 / spacing
uniform vec4 u_lamps[3 * LAMPS];  // position and 1 / range squared; aim and cone; intensity
uniform int u_lamp_count;
uniform float u_fog, u_floor_gloss, u_floor_grain, u_baked;
uniform vec2 u_pixel;

vec3 Albedo() {
#ifdef TEXTURED
  vec3 texel = texture(u_texture, v_uv).rgb;
  return u_color.rgb * v_color.rgb * texel * texel * (0.7 + 0.3 * texel);
#else
  return u_color.rgb * v_color.rgb;
#endif
}

vec3 Daylight(vec3 n) {
  return mix(u_ambient_below, u_ambient_above, n.y * 0.5 + 0.5) +
         u_key * Saturate(dot(n, u_key_direction)) + u_fill * Saturate(dot(n, u_fill_direction));
}

vec3 Lamplight(vec3 n) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < LAMPS; ++i) {
    if (i >= u_lamp_count) break;
    vec3 to_lamp = u_lamps[3 * i].xyz - v_position;
    float square = dot(to_lamp, to_lamp);
    to_lamp *= inversesqrt(square + 1e-6);
    float reach = Saturate(1.0 - square * u_lamps[3 * i].w);
    float cone = Saturate(dot(vec4(to_lamp, 1.0), u_lamps[3 * i + 1]));
    sum += u_lamps[3 * i + 2].rgb *
           (Saturate(dot(n, to_lamp) * 0.9 + 0.1) * reach * reach * cone * cone / (square + 0.15));
  }
  return sum;
}

#if defined(PLAIN) || defined(COATED)

// What a mirror shows along `ray`, blurred over `softness` radians. The strips are hit exactly, so
// their reflections stay sharp at any size and slide over the body as they should.
vec3 Reflected(vec3 ray, float softness) {
  vec3 sum = Sky(ray, softness + 0.02);
  for (int i = 0; i < STRIPS; ++i) {
    float facing = max(dot(ray, u_strips[4 * i].xyz), 1e-3);
    float travel = -dot(vec4(v_position, 1.0), u_strips[4 * i]) / facing;
    vec4 hit = vec4(v_position + ray * travel, 1.0);
    vec2 at = vec2(dot(hit, u_strips[4 * i + 1]), dot(hit, u_strips[4 * i + 2]));
    vec4 size = u_strip_sizes[i];
    at.x -= size.z * floor(at.x * size.w + 0.5);
    float blur = max(travel * softness, 1e-3);
    vec2 edge = max(size.xy, blur);
    vec2 cover = clamp((size.xy + blur - abs(at)) / (2.0 * min(edge, 2.0 * blur)), 0.0, 1.0);
    cover = cover * cover * (3.0 - 2.0 * cover) * size.xy / edge;
    sum += u_strips[4 * i + 3].rgb * (cover.x * cover.y * Saturate(facing * 6.0 - 0.3));
  }
  return sum;
}

void main() {
  vec3 n = normalize(v_normal) * (gl_FrontFacing ? 1.0 : -1.0);
  vec3 to_eye = normalize(u_eye - v_position);
  vec3 ray = reflect(-to_eye, n);
  float grazing = Pow5(1.0 - Saturate(dot(n, to_eye)));
  // A reflection finer than a pixel would sparkle.
  float pixel = min(0.5 * length(fwidth(ray)), 0.4) + 0.004;
  float open = Saturate(v_color.a) * (0.55 + 0.45 * Saturate(v_position.y * 2.5 + n.y));
  float mirror_open = Saturate(open * 1.5 - 0.15);

  float metallic = u_finish.x, roughness = u_finish.y;
  vec3 albedo = Albedo();
  vec3 lamps = Lamplight(n);
  vec3 fresnel = mix(vec3(0.04), albedo, metallic);
  fresnel += (max(vec3(1.0 - roughness), fresnel) - fresnel) * grazing * (1.0 - roughness);
  vec3 sheen = mix(Reflected(ray, roughness * roughness * 1.5 + pixel), Daylight(ray),
                   Saturate(0.12 + roughness * 0.9));
  vec3 light = albedo * ((1.0 - metallic) * u_color.a) * (Daylight(n) * open + lamps) +
               fresnel * (sheen * mirror_open + lamps * 0.5);
#ifdef COATED
  float coat = u_finish.z * (0.05 + 0.7 * grazing);
  light = mix(light, Reflected(ray, u_finish.w * u_finish.w + pixel + 0.012) * mirror_open, coat);
#endif
  o_color = vec4(Develop(light + u_glow), u_color.a);
}

#elif defined(MIRRORED)

// The picture in the floor is small and blurred, so plain shading will do.
void main() {
  vec3 light = mix(Daylight(normalize(v_normal)) * v_color.a * 0.8, vec3(1.0), u_baked);
  float fade = mix(1.0 / (1.0 + v_position.y * v_position.y * 2.5), 1.0, u_baked);
  float clear = exp2(-u_fog * distance(u_eye, v_position));
  o_color = vec4(Develop((Albedo() * light + u_glow) * fade * clear), 1.0);
}

#else

void main() {
  vec3 ray = v_position - u_eye;
  float distance = length(ray);
  ray /= distance;
#ifdef FLOOR
  vec3 n = vec3(0.0, 1.0, 0.0);
  vec2 grain = (texture(u_noise, v_position.xz * 0.4).gb - 0.5) * u_floor_grain;
  float shade = 1.0 + grain.x * 1.3 + grain.y * 0.6;
#else
  vec3 n = normalize(v_normal);
  float shade = 1.0;
#endif
  vec3 light = (Albedo() + u_color.rgb * 0.16 * Lamplight(n)) * shade + u_glow;
#ifdef FLOOR
  vec3 mirrored = texture(u_mirror, gl_FragCoord.xy * u_pixel + vec2(0.0, grain.x * 0.03)).rgb;
  light += mirrored * mirrored * (u_floor_gloss * shade * (0.16 + 0.7 * Pow5(1.0 + ray.y)));
#endif
  light = mix(Air(ray), light, exp2(-u_fog * distance));
  o_color = vec4(Develop(light) + Dither(), 1.0);
}

#endif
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

inline constexpr std::string_view kSkyFragment = R"(
in vec3 v_ray;

void main() {
  vec3 ray = normalize(v_ray);
  o_color = vec4(Develop(Sky(ray, 0.05)) + Dither(), 1.0);
}
)";

inline constexpr std::string_view kBlurFragment = R"(
in vec2 v_uv;
uniform sampler2D u_texture;
uniform vec2 u_step;

void main() {
  o_color = 0.3 * (texture(u_texture, v_uv - 0.7 * u_step) + texture(u_texture, v_uv + 0.7 * u_step)) +
            0.2 * (texture(u_texture, v_uv - 2.4 * u_step) + texture(u_texture, v_uv + 2.4 * u_step));
}
)";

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

inline constexpr std::string_view kShadowFragment = R"(
in vec2 v_uv;
uniform sampler2D u_texture;

// The blend works on sRGB values, in which a shadow is less deep than in light.
void main() { o_color = vec4(0.0, 0.0, 0.0, 1.0 - sqrt(1.0 - texture(u_texture, v_uv).r)); }
)";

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

inline constexpr std::string_view kSpriteFragment = R"(
in vec4 v_shape;  // the place in the sprite from -1 to 1, raggedness, seed
in vec4 v_color;
in float v_height;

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
