/*
 * Moves a scrollbar by one step with a tween and, once the tween has ended, updates the counter
 * that two opposite arrows share. While the tween of either arrow runs, both ignore presses. The
 * pressed arrow is disabled for that time, and Arrive decides whether it comes back.
 */
#include "controls/scrollbar_incrementer.h"

#include <algorithm>
#include <stdexcept>

#include "core/audio_controller.h"
#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "platform/ui/slider.h"

namespace motorhum {
namespace {

constexpr double kSliderSpeed = 0.3;  // seconds a step
constexpr int kLastCar = 9;
constexpr int kLastBike = 7;

}  // namespace

void ScrollbarIncrementer::Increment() {
  log::Debug("Scroll Increment");
  Move(1, Ease::kOutSine);
}

void ScrollbarIncrementer::Decrement() { Move(-1, Ease::kOutQuad); }

bool ScrollbarIncrementer::ListIsMoving() const {
  // The opposite arrow is known by its button, so its moving flag is reached through the component
  // on that button's object.
  const Button* opposite = links_.theOtherButton;
  const auto* other = opposite ? opposite->object().Get<ScrollbarIncrementer>() : nullptr;
  return moving_ || (other && other->moving_);
}

void ScrollbarIncrementer::Move(int direction, Ease ease) {
  // A step that began between two items would end between two, out of step with the counter.
  if (ListIsMoving()) return;
  PlayClick(run_, Click::kOptionSelected);
  // This comes before moving_ is set, since a throw after that would leave the arrow refusing
  // every later press.
  if (!links_.target || !links_.theOtherButton) {
    throw std::logic_error("Setup ScrollbarIncrementer first!");
  }

  moving_ = true;
  links_.button.interactable = false;
  const float from = links_.target->value();
  const float to = from + static_cast<float>(direction) * links_.step;
  world()
      .tweens()
      .Float(object(), from, to, kSliderSpeed,
             [this](float value) { links_.target->SetValue(value); })
      .SetEase(ease)
      .OnComplete([this, direction] { Arrive(direction); });
}

void ScrollbarIncrementer::Arrive(int direction) {
  const int last = links_.isCar ? kLastCar : kLastBike;
  moving_ = false;
  // For a car, a step forward from 8 gives 9, the last position, so this arrow stays disabled. A
  // step back from 9 gives 8, and this arrow is enabled again.
  links_.counter = std::clamp(links_.counter + direction, 0, last);
  links_.button.interactable = links_.counter != (direction > 0 ? last : 0);
  // A step in one direction leaves room for one the other way, so the opposite arrow needs no
  // test.
  links_.theOtherButton->interactable = true;
}

}  // namespace motorhum
