// The note that a scene shows when it refuses a change because the engine runs.
#pragma once

#include "platform/tween/ease.h"

namespace motorhum {

class CanvasGroup;

struct NoteTiming {
  double fade_in;
  double hold;
  double fade_out;
  Ease ease_in = Ease::kOutBack;
  Ease ease_out = Ease::kInBack;
};

inline constexpr NoteTiming kBikeExhaustNote{0.5, 2, 0.4, Ease::kOutSine, Ease::kInSine};
inline constexpr NoteTiming kBriskExhaustNote{0.5, 2, 0.3, Ease::kOutSine, Ease::kInSine};
inline constexpr NoteTiming kCarExhaustNote{0.7, 2, 0.5};
inline constexpr NoteTiming kSteadyExhaustNote{0, 3, 0};
inline constexpr NoteTiming kBodyNote{0.5, 2, 0.3};

// Shows the note, fades it in, holds it, fades it out and hides it.
void ShowNote(CanvasGroup& note, const NoteTiming& timing);

}  // namespace motorhum
