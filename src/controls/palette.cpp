/*
 * Mixes the pure colour towards one of its two end colours by the size of the shade, capped at 1.
 */
#include "controls/palette.h"

#include <algorithm>
#include <cmath>

namespace motorhum {

Color PaletteColor::Shaded(float shade) const {
  return Mix(pure, shade < 0 ? tinted : shaded, std::min(std::abs(shade), 1.F));
}

}  // namespace motorhum
