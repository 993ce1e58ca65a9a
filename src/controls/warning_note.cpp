/*
 * Chains a note's fade in, hold and fade out through completion callbacks.
 */
#include "controls/warning_note.h"

#include "platform/scene/world.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui_tweens.h"

namespace motorhum {

void ShowNote(CanvasGroup& note, const NoteTiming& timing) {
  // Without the kill, the end of an earlier fade out could hide the new note.
  note.world().tweens().Kill(note.object());  // each refusal gets its whole time
  note.object().Show();
  // The timing is copied into the callback, but the note is held by reference and must outlive the
  // chain.
  TweenAlpha(note, 1, timing.fade_in).SetEase(timing.ease_in).OnComplete([&note, timing] {
    TweenAlpha(note, 0, timing.fade_out)
        .SetEase(timing.ease_out)
        .SetDelay(timing.hold)
        .OnComplete([&note] { note.object().Hide(); });
  });
}

}  // namespace motorhum
