// One entry of the options fan: a button that slides out of the options button, and the panel that
// a press on it slides out in turn.
#pragma once

#include <functional>

#include "core/run_state.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace motorhum {

class CanvasGroup;
class Image;

// Something that fades as it slides between two local positions.
struct Sliding {
  CanvasGroup& group;
  Vec3 closed;
  Vec3 open;
};

class OptionElement : public Component {
 public:
  // `highlight` fills before the panel opens. `label`, if any, shows while the panel is open.
  OptionElement(Object& object, const RunState& run, Sliding button, Sliding panel,
                Image& highlight, Object* label = nullptr);

  // Until then a press only clicks. It also cuts short a close that is still running.
  void ActivateButton();
  void OnPressedButton();
  // Closes the panel after `delay` seconds, empties the highlight, and then runs `callback`.
  void SetDefault(std::function<void()> callback, double delay);

  const Sliding& button() const { return button_; }
  bool is_on() const { return is_on_; }

 private:
  void OpenPanel();
  void EndTweens();
  void Reset();

  const RunState& run_;
  Sliding button_;
  Sliding panel_;
  Image& highlight_;
  Object* label_;
  bool is_activated_ = false;
  bool is_on_ = false;
};

}  // namespace motorhum
