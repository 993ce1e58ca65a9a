// What a finger can work. A widget takes touches in its object's rect and keeps the finger that
// went down on it until that lifts. Its object's name is the name that replays use.
#pragma once

#include "platform/base/event.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace motorhum {

class Image;
class Rect;

// The tint of a widget's target image in each state. Give the image white to use them as they are.
struct StateColors {
  Color normal;
  Color highlighted;  // under the mouse
  Color pressed;
  Color selected;
  Color disabled;
  float fade_seconds = 0.1F;
};

class Widget : public Component {
 public:
  explicit Widget(Object& object);
  ~Widget() override;

  const Rect& rect() const { return rect_; }
  bool held() const { return held_; }

  bool interactable = true;
  bool selected = false;  // shows the selected colour, as the chosen one of several does
  StateColors colors;
  Image* target = nullptr;
  float disabled_alpha = 1;  // of the object and its children while not interactable

  Event<> on_press;
  Event<> on_release;   // always follows a press, wherever and however the finger left
  Event<Vec2> on_drag;  // at the press and at each move: the finger as a fraction of the rect, 0..1

 protected:
  virtual void OnDrag(Vec2 /*point*/) {}
  virtual void OnClick() {}

 private:
  friend class Ui;

  struct TintFade {
    Color from;
    Color to;
    float progress = 0;
  };

  void Drag(Vec2 point);
  Color StateColor(bool hovered) const;
  void FadeTint(bool hovered, float seconds);

  Rect& rect_;
  bool held_ = false;
  bool was_visible_ = false;
  TintFade fade_;
};

class Button : public Widget {
 public:
  using Widget::Widget;

  // Runs the handlers as a tap would, whether or not a finger could reach the button.
  void Press();

  Event<> on_click;  // the finger lifted inside the button

 private:
  void OnClick() override { on_click.Raise(); }
};

}  // namespace motorhum
