// What puts an object on the canvas: a box centred on it. The object's transform gives the
// position, scale and turn (about z) in canvas units. Parents draw before their children, and
// children in the order they were made.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace motorhum {

class CanvasGroup;
class Image;
class Text;
class Widget;

class Rect : public Component {
 public:
  explicit Rect(Object& object, Vec2 initial_size = {}) : Component(object), size(initial_size) {}

  // The object's rect; one of no size is added if it has none.
  static Rect& Of(Object& object);

  // From (0, 0) at the lower left to (1, 1) at the upper right, to the canvas and back.
  Vec2 ToCanvas(Vec2 fraction) const;
  Vec2 ToFraction(Vec2 point) const;

  Vec2 size;
  bool clips = false;           // what its children show, and where they are hit, ends at its edge
  bool bleeds = false;          // an edge on the canvas's border goes on to the window's
  bool blocks_touches = false;  // a panel: widgets behind it are out of reach

  // The object's other UI components, one of a kind. Each enters itself when it is made.
  Image* image = nullptr;
  Text* text = nullptr;  // drawn over the image
  Widget* widget = nullptr;
  CanvasGroup* group = nullptr;
};

// The root of a tree of rects. A canvas of a higher layer lies over one of a lower.
class Canvas : public Component {
 public:
  static constexpr int kSceneLayer = 0;
  static constexpr int kBannerLayer = 10;
  static constexpr int kDialogLayer = 20;
  static constexpr int kInterstitialLayer = 30;

  explicit Canvas(Object& object, int layer = kSceneLayer);
  ~Canvas() override;

  int layer() const { return layer_; }

 private:
  int layer_;
};

// Fades and locks its object and everything below. What is faded right out takes no touches.
class CanvasGroup : public Component {
 public:
  explicit CanvasGroup(Object& object, float initial_alpha = 1, bool initially_interactable = true);

  float alpha;
  bool interactable;
};

}  // namespace motorhum
