/*
 * Enters an image in its object's rect, adding a rect if there is none.
 */
#include "platform/ui/image.h"

#include <utility>

#include "platform/ui/rect.h"

namespace motorhum {

Image::Image(Object& object, ImageStyle initial_style)
    : Component(object), style(std::move(initial_style)) {
  Rect::Of(object).image = this;
}

}  // namespace motorhum
