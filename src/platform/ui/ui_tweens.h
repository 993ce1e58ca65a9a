// Tweens of a canvas group's alpha and of an image's fill amount.
#pragma once

#include "platform/tween/tween.h"

namespace motorhum {

class CanvasGroup;
class Image;

Tween& TweenAlpha(CanvasGroup& group, float alpha, double seconds);
Tween& TweenFill(Image& image, float fill_amount, double seconds);

}  // namespace motorhum
