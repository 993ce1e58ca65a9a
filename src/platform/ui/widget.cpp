/*
 * Enters a widget in its rect and the world's Ui while it lives, and fades its target image's tint
 * towards the colour of its state.
 */
#include "platform/ui/widget.h"

#include <algorithm>
#include <utility>

#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"

namespace motorhum {

Widget::Widget(Object& object) : Component(object), rect_(Rect::Of(object)) {
  rect_.widget = this;
  world().ui().Add(*this);
}

Widget::~Widget() { world().ui().Remove(*this); }

void Widget::Drag(Vec2 point) {
  OnDrag(point);
  // OnDrag gets the raw canvas point, but handlers get a fraction held to 0..1 when the finger
  // strays outside.
  on_drag.Raise(glm::clamp(rect_.ToFraction(point), 0.F, 1.F));
}

Color Widget::StateColor(bool hovered) const {
  // The first match wins, so a disabled widget looks disabled even while held.
  if (!interactable) return colors.disabled;
  if (held_) return colors.pressed;
  if (selected) return colors.selected;
  return hovered ? colors.highlighted : colors.normal;
}

void Widget::FadeTint(bool hovered, float seconds) {
  if (!target) return;
  const Color goal = StateColor(hovered);
  // Starts from the tint now showing, so a change in mid-fade does not jump.
  if (goal != fade_.to) fade_ = {.from = target->tint, .to = goal};
  // A press shows at once, and so does the state that a widget appears in.
  const bool at_once = held_ || !std::exchange(was_visible_, visible());
  fade_.progress = at_once ? 1 : std::min(fade_.progress + seconds / colors.fade_seconds, 1.F);
  target->tint = Mix(fade_.from, fade_.to, fade_.progress);
}

void Button::Press() {
  on_press.Raise();
  on_release.Raise();
  on_click.Raise();
}

}  // namespace motorhum
