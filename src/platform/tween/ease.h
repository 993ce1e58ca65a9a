// The shapes of a tween's progress.
#pragma once

namespace motorhum {

enum class Ease { kLinear, kInSine, kOutSine, kOutQuad, kInBack, kOutBack };

// Maps time, from 0 to 1, to progress. The back eases overshoot by a tenth.
float Eased(Ease ease, float t);

}  // namespace motorhum
