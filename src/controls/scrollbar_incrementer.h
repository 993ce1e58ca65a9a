// An arrow of one of the menu's lists: moves the list by one item and counts its position. It sits
// on the object of its button.
#pragma once

#include "core/run_state.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace motorhum {

class Button;
class Scrollbar;

class ScrollbarIncrementer : public Component {
 public:
  struct Links {
    Button& button;
    Scrollbar* target = nullptr;
    Button* theOtherButton = nullptr;
    float step = 0;  // of the scrollbar's value
    bool isCar = false;
    int& counter;  // the list's position, which both of its arrows keep
  };

  ScrollbarIncrementer(Object& object, RunState& run, const Links& links)
      : Component(object), run_(run), links_(links) {}

  // Both throw std::logic_error if the scrollbar or the other arrow is missing.
  void Increment();
  void Decrement();

 private:
  bool ListIsMoving() const;
  void Move(int direction, Ease ease);
  void Arrive(int direction);

  RunState& run_;
  Links links_;
  bool moving_ = false;
};

}  // namespace motorhum
