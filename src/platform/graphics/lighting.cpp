/*
 * Builds the light of a place from fixed values, with one function for each place and a lookup by
 * name in front of them. Each call returns a fresh Lighting, so a caller may change its own
 * freely. The studio starts as a copy of the garage, so an edit to the garage's strips, key or
 * fill shows there too.
 */
#include "platform/graphics/lighting.h"

namespace motorhum {
namespace {

// The small strips stand where data/shapes puts each place's lamps. The long ones are a
// photographer's: out of sight, they draw a line of light down the vehicle's flank.

Lighting Garage() {
  // Each strip lists centre, half length, half width, radiance and, optionally, spacing. The
  // extents are halves: the first strip, with 3.6 and 1.1, is 7.2 long and 2.2 wide.
  return {.sky = {.zenith = {0.02F, 0.024F, 0.03F},
                  .horizon = {0.34F, 0.38F, 0.46F},
                  .ground = {0.016F, 0.018F, 0.022F}},
          .strips = {{{0, 5.1F, 0}, {0, 0, 3.6F}, {1.1F, 0, 0}, {6.5F, 6.7F, 7}},
                     {{6, 2.3F, 0}, {0, 0, 11}, {0, 0.28F, 0}, {7, 7.3F, 7.8F}},
                     {{-6, 2.3F, 0}, {0, 0, 11}, {0, 0.28F, 0}, {7, 7.3F, 7.8F}},
                     {{0, 5.1F, 0}, {0, 0, 0.2F}, {6, 0, 0}, {5, 5.3F, 5.8F}, 7}},
          .ambient_above = {0.42F, 0.44F, 0.48F},
          .ambient_below = {0.02F, 0.023F, 0.03F},
          .key_direction = {0.15F, 1, 0.12F},
          .key = {0.55F, 0.54F, 0.52F},
          .fill = {0.27F, 0.28F, 0.3F},
          .floor_gloss = 1,
          .floor_grain = 0.08F,
          .indoors = true};
}

// Alone in setting a sunset, which gathers under the key light, so key_direction also places the
// glow. At 0.4 up against about 0.94 across, the key stands some 23 degrees above the horizon.
// With indoors left false, the sky itself is seen.
Lighting Road() {
  return {.sky = {.zenith = {0.012F, 0.035F, 0.11F},
                  .horizon = {0.12F, 0.17F, 0.32F},
                  .ground = {0.012F, 0.013F, 0.018F},
                  .sunset = {2.6F, 0.8F, 0.1F}},
          .strips = {{{-4, 8.1F, 0}, {0, 0, 0.3F}, {0.6F, 0, 0}, {60, 48, 34}, 30},
                     {{0, 30, 0}, {0, 0, 120}, {14, 0, 0}, {0.9F, 1.3F, 2.2F}},
                     {{-30, 6, -20}, {0, 0, 70}, {0, 3, 0}, {4.2F, 1.9F, 0.7F}},
                     {{30, 9, 0}, {0, 0, 70}, {0, 3.5F, 0}, {1.2F, 1.6F, 2.6F}}},
          .ambient_above = {0.4F, 0.43F, 0.56F},
          .ambient_below = {0.015F, 0.016F, 0.022F},
          .key_direction = {-0.5F, 0.4F, -0.8F},
          .key = {0.95F, 0.55F, 0.28F},
          .fill = {0.24F, 0.24F, 0.26F},
          .fog = 0.0011F,
          .floor_gloss = 0.2F,
          .floor_grain = 0.9F};
}

Lighting Tunnel() {
  // Shared by the strips on both sides, which mirror each other in x.
  constexpr Vec3 kLamp{44, 24, 7};
  constexpr Vec3 kWall{2.2F, 1.15F, 0.36F};
  return {.sky = {.zenith = {0.012F, 0.009F, 0.006F},
                  .horizon = {0.05F, 0.026F, 0.009F},
                  .ground = {0.012F, 0.009F, 0.006F}},
          .strips = {{{7.4F, 4.6F, 0}, {0, 0, 0.9F}, {0.35F, 0, 0}, kLamp, 6},
                     {{-7.4F, 4.6F, 0}, {0, 0, 0.9F}, {0.35F, 0, 0}, kLamp, 6},
                     {{9.5F, 1.9F, 0}, {0, 0, 120}, {0, 0.9F, 0}, kWall},
                     {{-9.5F, 1.9F, 0}, {0, 0, 120}, {0, 0.9F, 0}, kWall}},
          .ambient_above = {0.52F, 0.38F, 0.22F},
          .ambient_below = {0.025F, 0.017F, 0.01F},
          .key_direction = {0.3F, 1, 0},
          .key = {0.5F, 0.38F, 0.24F},
          .fill = {0.22F, 0.24F, 0.28F},
          .fog = 0.02F,
          .floor_gloss = 0.6F,
          .floor_grain = 0.7F,
          .indoors = true};
}

// The garage's lamps in a brighter room, in which dark tyres and paint still show.
Lighting Studio() {
  Lighting studio = Garage();
  studio.sky = {.zenith = {0.22F, 0.24F, 0.28F},
                .horizon = {0.26F, 0.28F, 0.32F},
                .ground = {0.10F, 0.105F, 0.12F}};
  studio.ambient_below = {0.16F, 0.165F, 0.18F};
  studio.floor_gloss = 0;
  // The garage's value would hide the sky set above and leave it only to reflections.
  studio.indoors = false;
  return studio;
}

}  // namespace

// The match is exact, so "Garage" or an empty name gives the studio.
Lighting Lighting::Of(std::string_view place) {
  if (place == "garage") return Garage();
  if (place == "road") return Road();
  if (place == "tunnel") return Tunnel();
  return Studio();
}

Lighting Lighting::EndlessAlongZ() const {
  Lighting endless = *this;
  for (StripLight& strip : endless.strips) {
    // A strip is two half lengths long, so three leave a gap of one: a half length of 11 gives
    // strips 22 long, 33 apart. Rows that already have a spacing keep it, so a second call changes
    // nothing.
    if (strip.spacing == 0) strip.spacing = 3 * glm::length(strip.half_length);
  }
  return endless;
}

}  // namespace motorhum
