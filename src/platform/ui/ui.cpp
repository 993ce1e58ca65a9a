/*
 * Flattens the canvases' object trees into one list of placed rects, back to front, and hit-tests
 * by searching it from the end. A touch that begins on a workable widget makes a grip, and that
 * finger's later touches go to the same widget wherever they are. The list is rebuilt for each
 * lookup, so a pointer into it lasts only until the next one.
 */
#include "platform/ui/ui.h"

#include <algorithm>
#include <cmath>

#include <glm/matrix.hpp>

#include "platform/base/guard.h"
#include "platform/scene/object.h"
#include "platform/ui/rect.h"
#include "platform/ui/widget.h"

namespace motorhum {
namespace {

// Wider than any window: hit testing does not know its size.
const Area kEverywhere{kCanvasCentre - 1e4F, kCanvasCentre + 1e4F};
constexpr float kLeastArea = 1e-6F;

Area AreaOf(const PlacedRect& placed) {
  // The upright box round a turned rect: 100 x 20 turned by 90 degrees has a half of (10, 50).
  const Vec2 half =
      (glm::abs(placed.x_axis) * placed.size.x + glm::abs(placed.y_axis) * placed.size.y) / 2.F;
  return {placed.centre - half, placed.centre + half};
}

void Bleed(PlacedRect& placed, const Area& visible) {
  Area area = AreaOf(placed);
  for (const int axis : {0, 1}) {
    // In a 2400 x 1080 window x runs from -240 to 2160, so a rect from 0 to 1920 becomes 2400
    // wide.
    if (area.low[axis] <= 0) area.low[axis] = visible.low[axis];
    if (area.high[axis] >= kCanvasSize[axis]) area.high[axis] = visible.high[axis];
  }
  placed.centre = (area.low + area.high) / 2.F;
  placed.size = area.high - area.low;
  placed.x_axis = {1, 0};
  placed.y_axis = {0, 1};
}

// `here` comes in as the parent's place.
void PlaceTree(const Object& object, PlacedRect here, const Area& visible,
               std::vector<PlacedRect>& placed) {
  if (!object.visible()) return;
  const Mat4 local = object.transform().LocalMatrix();
  // A copy of the parent's axes, since the lines below overwrite `here` while still measuring in
  // the parent's units.
  const glm::mat2 outer(here.x_axis, here.y_axis);
  here.centre += outer * Vec2(local[3]);
  here.x_axis = outer * Vec2(local[0]);
  here.y_axis = outer * Vec2(local[1]);
  // Axes squashed flat cannot be inverted for a hit test, so the whole subtree is left out.
  if (std::abs(glm::determinant(glm::mat2(here.x_axis, here.y_axis))) < kLeastArea) return;

  if (const Rect* rect = object.Get<Rect>()) {
    here.rect = rect;
    here.size = rect->size;
    if (rect->group) {
      // Nested groups multiply, 0.5 in 0.5 giving 0.25, and an alpha above 1 cannot brighten.
      here.alpha *= std::min(rect->group->alpha, 1.F);
      here.interactable &= rect->group->interactable;
    }
    if (rect->widget && !rect->widget->interactable) here.alpha *= rect->widget->disabled_alpha;
    // Leaving the list also takes the subtree out of hit testing.
    if (here.alpha <= 0) return;
    placed.push_back(here);
    // Only the listed copy is stretched: children are still placed from `here`, though their clip
    // takes in the stretched area.
    if (rect->bleeds) Bleed(placed.back(), visible);
    if (rect->clips) here.clip = here.clip.Within(AreaOf(placed.back()));
  }
  for (const auto& child : object.children()) PlaceTree(*child, here, visible, placed);
}

Widget* WorkableWidget(const PlacedRect* placed) {
  Widget* widget = placed ? placed->rect->widget : nullptr;
  return widget && widget->interactable && placed->interactable ? widget : nullptr;
}

}  // namespace

bool PlacedRect::Contains(Vec2 point) const {
  const Vec2 local = glm::inverse(glm::mat2(x_axis, y_axis)) * (point - centre);
  return clip.Contains(point) && Area{-size / 2.F, size / 2.F}.Contains(local);
}

void Ui::Step(const Input& input, float seconds) {
  for (const Touch& touch : input.touches()) {
    if (touch.phase == TouchPhase::kBegan) {
      Begin(touch);
    } else if (touch.phase != TouchPhase::kStationary) {
      Follow(touch);
    }
  }
  // Nothing is highlighted while a finger holds a widget.
  const Widget* hovered = input.hover() && grips_.empty() ? WidgetAt(*input.hover()) : nullptr;
  for (Widget* widget : widgets_) widget->FadeTint(widget == hovered, seconds);
}

void Ui::Place(const Area& visible, std::vector<PlacedRect>& placed) const {
  placed.clear();
  for (const Canvas* canvas : canvases_) {
    PlaceTree(canvas->object(), {.clip = visible}, visible, placed);
  }
}

Widget* Ui::WidgetAt(Vec2 point) {
  PlaceEverywhere();
  return WorkableWidget(Uppermost(point));
}

Widget* Ui::Find(std::string_view name) {
  PlaceEverywhere();
  Widget* hidden = nullptr;
  for (Widget* widget : widgets_) {
    if (widget->object().name() != name) continue;
    if (PlaceOf(*widget)) return widget;
    if (!hidden) hidden = widget;
  }
  return hidden;
}

std::optional<Vec2> Ui::TapPoint(const Widget& widget) {
  PlaceEverywhere();
  const PlacedRect* placed = PlaceOf(widget);
  if (!placed || !Area{{}, kCanvasSize}.Contains(placed->centre)) return std::nullopt;
  // Both pointers are into the same list, so they differ if anything, even a child widget, lies
  // over the centre.
  if (Uppermost(placed->centre) != placed) return std::nullopt;
  return placed->centre;
}

void Ui::Add(Canvas& canvas) {
  // Upper bound puts a canvas after those of its own layer, so the newer one is drawn over them.
  canvases_.insert(std::ranges::upper_bound(canvases_, canvas.layer(), {}, &Canvas::layer),
                   &canvas);
}

void Ui::Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

void Ui::Remove(Widget& widget) {
  std::erase(widgets_, &widget);
  // A widget destroyed while held must leave no grip, or Follow would reach it through a dead
  // pointer.
  std::erase_if(grips_, [&](const Grip& grip) { return grip.widget == &widget; });
}

void Ui::Begin(const Touch& touch) {
  Widget* widget = WidgetAt(touch.position);
  // A second finger on a held widget is ignored and gets no grip.
  if (!widget || widget->held_) return;
  grips_.push_back({touch.finger, widget});
  widget->held_ = true;
  Guarded(widget->object().name(), [&] {
    widget->on_press.Raise();
    widget->Drag(touch.position);
  });
}

void Ui::Follow(const Touch& touch) {
  const auto grip = std::ranges::find(grips_, touch.finger, &Grip::finger);
  if (grip == grips_.end()) return;
  // Taken before the erase below, which invalidates `grip`.
  Widget& widget = *grip->widget;
  const bool ended = touch.phase == TouchPhase::kEnded;
  if (ended) {
    grips_.erase(grip);
    widget.held_ = false;
  }

  PlaceEverywhere();
  const PlacedRect* placed = PlaceOf(widget);
  // Settled before the handlers run, because one that calls WidgetAt or Find rebuilds the list
  // under `placed`.
  const bool works = WorkableWidget(placed) != nullptr && !touch.cancelled;
  const bool clicks = ended && works && placed->Contains(touch.position);
  Guarded(widget.object().name(), [&] {
    if (works && touch.movement != Vec2{}) widget.Drag(touch.position);
    // Raised even if the widget was hidden or disabled during the hold, and before any click.
    if (ended) widget.on_release.Raise();
    if (clicks) widget.OnClick();
  });
}

void Ui::PlaceEverywhere() { Place(kEverywhere, placed_); }

const PlacedRect* Ui::Uppermost(Vec2 point) const {
  const auto hit = std::find_if(placed_.rbegin(), placed_.rend(), [&](const PlacedRect& placed) {
    // Plain images and texts let a touch through; a disabled widget still stops the search.
    return (placed.rect->widget || placed.rect->blocks_touches) && placed.Contains(point);
  });
  return hit == placed_.rend() ? nullptr : &*hit;
}

const PlacedRect* Ui::PlaceOf(const Widget& widget) const {
  const auto found = std::ranges::find(placed_, &widget.rect(), &PlacedRect::rect);
  return found == placed_.end() ? nullptr : &*found;
}

}  // namespace motorhum
