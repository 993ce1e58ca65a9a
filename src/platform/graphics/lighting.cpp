#include "platform/graphics/lighting.h"

namespace motorhum {
namespace {

// The strips stand where data/shapes puts the lamps of each place.

Lighting Garage() {
  return {.sky = {.zenith = {0.10F, 0.11F, 0.13F},
                  .horizon = {0.20F, 0.22F, 0.26F},
                  .ground = {0.016F, 0.018F, 0.022F}},
          .strips = {{{0, 4.4F, 0}, {0, 0, 3.6F}, {1.1F, 0, 0}, {7, 7.2F, 7.6F}},
                     {{6, 2.6F, 0}, {0, 0, 7}, {0, 0.3F, 0}, {9, 9.4F, 10}},
                     {{-6, 2.6F, 0}, {0, 0, 7}, {0, 0.3F, 0}, {9, 9.4F, 10}},
                     {{0, 4.4F, 0}, {0, 0, 0.14F}, {7, 0, 0}, {7, 7.4F, 8}, 5.5F}},
          .ambient_above = {0.52F, 0.54F, 0.58F},
          .ambient_below = {0.05F, 0.055F, 0.065F},
          .key_direction = {0.25F, 1, 0.2F},
          .key = {0.5F, 0.49F, 0.47F},
          .fill = {0.30F, 0.31F, 0.33F},
          .floor_gloss = 0.8F,
          .floor_grain = 0.1F};
}

Lighting Road() {
  return {.sky = {.zenith = {0.035F, 0.075F, 0.19F},
                  .horizon = {0.22F, 0.22F, 0.36F},
                  .ground = {0.018F, 0.019F, 0.026F},
                  .sunset = {1.9F, 0.62F, 0.16F}},
          .strips = {{{-3, 8, 0}, {0, 0, 0.6F}, {0.3F, 0, 0}, {40, 36, 30}, 24},
                     {{0, 30, 0}, {0, 0, 60}, {16, 0, 0}, {0.7F, 0.9F, 1.5F}}},
          .ambient_above = {0.34F, 0.40F, 0.58F},
          .ambient_below = {0.04F, 0.04F, 0.05F},
          .key_direction = {-0.55F, 0.28F, -0.8F},
          .key = {0.95F, 0.52F, 0.26F},
          .fill = {0.27F, 0.27F, 0.31F},
          .fog = 0.004F,
          .floor_gloss = 0.25F,
          .floor_grain = 1};
}

Lighting Tunnel() {
  constexpr Vec3 kAmber{30, 16, 5};
  return {.sky = {.zenith = {0.05F, 0.032F, 0.016F},
                  .horizon = {0.20F, 0.12F, 0.05F},
                  .ground = {0.02F, 0.014F, 0.009F}},
          .strips = {{{4, 5.4F, 0}, {0, 0, 0.9F}, {0.2F, 0, 0}, kAmber, 5},
                     {{-4, 5.4F, 0}, {0, 0, 0.9F}, {0.2F, 0, 0}, kAmber, 5},
                     {{9, 2.6F, 0}, {0, 0, 60}, {0, 1.1F, 0}, {1.5F, 0.9F, 0.36F}},
                     {{-9, 2.6F, 0}, {0, 0, 60}, {0, 1.1F, 0}, {1.5F, 0.9F, 0.36F}}},
          .ambient_above = {0.56F, 0.40F, 0.22F},
          .ambient_below = {0.06F, 0.04F, 0.025F},
          .key_direction = {0.3F, 1, 0},
          .key = {0.5F, 0.36F, 0.2F},
          .fill = {0.24F, 0.25F, 0.27F},
          .fog = 0.014F,
          .floor_gloss = 0.45F,
          .floor_grain = 0.8F};
}

// The garage's lamps in a brighter room, in which dark tyres and paint still show.
Lighting Studio() {
  Lighting studio = Garage();
  studio.sky = {.zenith = {0.22F, 0.24F, 0.28F},
                .horizon = {0.26F, 0.28F, 0.32F},
                .ground = {0.10F, 0.105F, 0.12F}};
  studio.ambient_below = {0.16F, 0.165F, 0.18F};
  studio.floor_gloss = 0;
  return studio;
}

}  // namespace

Lighting Lighting::Of(std::string_view place) {
  if (place == "garage") return Garage();
  if (place == "road") return Road();
  if (place == "tunnel") return Tunnel();
  return Studio();
}

}  // namespace motorhum
