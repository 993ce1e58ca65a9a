// The light of a place: what shines on a vehicle, and what its paint reflects. Colours are linear.
// The renderer compiles shaders for each lighting that it meets, so this is nothing to animate.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/math.h"

namespace motorhum {

// A glowing rectangle that glossy surfaces mirror.
struct StripLight {
  Vec3 center{0};
  Vec3 half_length{0};  // from the centre to an end
  Vec3 half_width{0};   // from the centre to a side
  Vec3 radiance{0};
  float spacing = 0;  // above 0 it is one of an endless row, this far apart along its length
};

struct Sky {
  Vec3 zenith{0};
  Vec3 horizon{0};
  Vec3 ground{0};
  Vec3 sunset{0};  // added along the horizon, most of all under the key light
};

struct Lighting {
  // The light of the model "garage", "road" or "tunnel"; for any other name, a plain studio.
  static Lighting Of(std::string_view place);

  // For a vehicle that travels along z, which is the way that the strips run: every strip repeated
  // along its length.
  Lighting EndlessAlongZ() const;

  Sky sky;
  std::vector<StripLight> strips;
  Vec3 ambient_above{0};
  Vec3 ambient_below{0};
  Vec3 key_direction{0, 1, 1};  // towards the light; never straight up
  Vec3 key{0};
  Vec3 fill{0};           // from beside the camera, so that no side of the vehicle is lost
  float fog = 0;          // a metre; distant scenery fades into the sky behind it
  float floor_gloss = 0;  // 0 is matt, 1 a wet mirror
  float floor_grain = 0;  // 0 is even, 1 coarse asphalt
  float exposure = 1;
  bool indoors = false;  // walls hide the sky, which is then only reflected
};

}  // namespace motorhum
