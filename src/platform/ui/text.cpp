/*
 * Enters a text in its object's rect, taking the place of an earlier one.
 */
#include "platform/ui/text.h"

#include <utility>

#include "platform/ui/rect.h"

namespace motorhum {

Text::Text(Object& object, std::string initial_text, TextStyle initial_style)
    : Component(object), text(std::move(initial_text)), style(initial_style) {
  Rect::Of(object).text = this;
}

}  // namespace motorhum
