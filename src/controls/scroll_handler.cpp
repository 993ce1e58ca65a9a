/*
 * Scales the scrollbar's value to an index into the names and writes the name found there to the
 * text, if there is one. Start binds the handler and then calls it by hand, so index and text are
 * right before the bar first moves.
 */
#include "controls/scroll_handler.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/base/log.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace motorhum {

ScrollHandler::ScrollHandler(Object& object, Scrollbar& scroll_bar, std::vector<std::string> names,
                             int step, Text* text)
    : Behaviour(object),
      scroll_bar_(scroll_bar),
      names_(std::move(names)),
      step_(step),
      text_(text) {
  // With no names the last index would be -1, and std::clamp is undefined when its upper bound
  // lies below the lower.
  if (names_.empty()) throw std::invalid_argument("a ScrollHandler needs at least one item");
}

void ScrollHandler::Start() {
  scroll_bar_.on_value_changed.Bind(*this, &ScrollHandler::OnValueChanged);
  // The list may have been moved while it was hidden.
  OnValueChanged(scroll_bar_.value());
}

void ScrollHandler::OnValueChanged(float value) {
  const int last = static_cast<int>(names_.size()) - 1;
  // The cast drops the fraction and the clamp keeps the index in the list. With a step of 10 and 8
  // names, 0.55 gives 5, while 1.0 gives 10 and is held at 7.
  currentValue = std::clamp(static_cast<int>(static_cast<float>(step_) * value), 0, last);
  log::Debug("INside Scroll Handler");
  SetData();
}

void ScrollHandler::SetData() {
  if (text_) text_->text = names_[currentValue];
}

}  // namespace motorhum
