// The world's canvases: hands touches to widgets, and lists what there is to draw.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/input/input.h"
#include "platform/ui/canvas_view.h"

namespace motorhum {

class Canvas;
class Rect;
class Widget;

// A shown rect, with all that it inherits from its parents.
struct PlacedRect {
  const Rect* rect = nullptr;
  Vec2 centre{};
  Vec2 x_axis{1, 0};  // one of its own units, on the canvas
  Vec2 y_axis{0, 1};
  Vec2 size{};  // in its own units
  float alpha = 1;
  bool interactable = true;
  Area clip;

  bool Contains(Vec2 point) const;
};

class Ui {
 public:
  // Runs the widgets' handlers for this frame's touches, and fades their colours.
  void Step(const Input& input, float seconds);

  // Fills `placed` with every rect that shows within `visible`, back to front.
  void Place(const Area& visible, std::vector<PlacedRect>& placed) const;

  // The widget that a finger at `point` would work: none if the uppermost thing there is a panel
  // or a widget that is not interactable.
  Widget* WidgetAt(Vec2 point);

  // The widget on the object of that name, shown or not; of several, one that shows.
  Widget* Find(std::string_view name);

  // Every widget, shown or not, in the order they came.
  const std::vector<Widget*>& widgets() const { return widgets_; }

  // Where a finger lands on `widget`: nothing if it is hidden or covered. A widget that shows but
  // is not interactable has such a point, and ignores the finger.
  std::optional<Vec2> TapPoint(const Widget& widget);

 private:
  friend class Canvas;
  friend class Widget;

  struct Grip {
    FingerId finger;
    Widget* widget;
  };

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  void Add(Widget& widget) { widgets_.push_back(&widget); }
  void Remove(Widget& widget);

  void Begin(const Touch& touch);
  void Follow(const Touch& touch);
  void PlaceEverywhere();
  const PlacedRect* Uppermost(Vec2 point) const;
  const PlacedRect* PlaceOf(const Widget& widget) const;

  std::vector<Canvas*> canvases_;  // by layer
  std::vector<Widget*> widgets_;
  std::vector<Grip> grips_;
  std::vector<PlacedRect> placed_;  // kept for its capacity
};

}  // namespace motorhum
