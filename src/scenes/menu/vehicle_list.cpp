/*
 * Builds one list of vehicle cards and keeps its parts in step. The arrows, and swipes that press
 * them, move the scrollbar and the counter; the scrollbar's value drives Scroll, which slides the
 * strip and its frame. Each frame, Update reads the index in front from the ScrollHandler and
 * passes that vehicle to the showroom and the labels. FollowCounter goes the other way, from the
 * counter to the scrollbar. The sums need at least four vehicles, since Scroll clamps to the count
 * less kCardsInView.
 */
#include "scenes/menu/vehicle_list.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/core.h>

#include "controls/scroll_handler.h"
#include "controls/scrollbar_incrementer.h"
#include "scenes/menu/menu_parts.h"
#include "scenes/menu/showroom.h"
#include "shell/menu_buttons.h"

namespace motorhum {
namespace {

using menu::kColumnLeft;

// How far a finger must travel along x for one step of the list.
constexpr float kSwipe = 80;
constexpr int kCardsInView = 4;
constexpr float kPitch = 400;
constexpr Vec2 kCard{384, 252};
constexpr kit::Box kWindow{{kCanvasCentre.x, 262}, {kCardsInView * kPitch, kCard.y + 4}};
// As wide as the cards in view without the outer gaps: 4 * 400 - 16 = 1584, from the left edge of
// the first card to the right edge of the fourth.
constexpr kit::Box kScrollbar{{kCanvasCentre.x, 118}, {kWindow.size.x - (kPitch - kCard.x), 4}};

}  // namespace

VehicleList::VehicleList(Object& panel, RunState& run, std::span<const Vehicle> vehicles,
                         int& counter, Showroom& showroom)
    : Behaviour(panel), vehicles_(vehicles), counter_(counter), showroom_(showroom) {
  // The order matters: Scroll needs the strip and frame from BuildCards, while BuildHeading and
  // BuildArrows need the scrollbar. The direct Scroll(0) places the strip without waiting for the
  // scrollbar to report a change, and FollowCounter needs everything above it.
  BuildCards(run);
  BuildScrollbar();
  BuildHeading();
  BuildArrows(run);
  Scroll(0);
  FollowCounter();
}

void VehicleList::Update() {
  // Comes before the index is read, so that an arrow pressed by the swipe can already count in
  // this frame.
  FollowSwipe();
  const int index = front_->currentValue;
  const Vehicle& vehicle = vehicles_[index];
  showroom_.Present(vehicle);
  engine_->text = vehicle.engine_line;
  place_->text =
      fmt::format("{} {} OF {}", vehicle.is_bike() ? "BIKE" : "CAR", index + 1, vehicles_.size());
}

void VehicleList::FollowCounter() {
  // Turns an index into the scrollbar's 0 to 1 range: with 12 vehicles, counter 3 gives 3 / 11.
  // Dividing by the last index, not by the count, puts the last vehicle at exactly 1.
  scrollbar_->SetValue(static_cast<float>(counter_) / static_cast<float>(last()));
  front_->OnValueChanged(scrollbar_->value());
  // The arrows stop at the ends instead of wrapping round. FollowSwipe tests the same flags, so a
  // swipe stops there too.
  previous_->interactable = counter_ > 0;
  next_->interactable = counter_ < last();
}

void VehicleList::BuildHeading() {
  place_ = &kit::Label(object(), "", {{kColumnLeft, 812}},
                       theme::kCaption.Colored(theme::kAccent).Left());
  Text& name = kit::Label(object(), "", {{kColumnLeft, 736}}, theme::kDisplay.Sized(88).Left());
  engine_ = &kit::Label(object(), "", {{kColumnLeft, 654}}, theme::kBody.Sized(34).Left());

  std::vector<std::string> names;
  for (const Vehicle& vehicle : vehicles_) names.emplace_back(vehicle.name);
  front_ = &object().Add<ScrollHandler>(*scrollbar_, names, last() + 1, &name);

  // Presses the front card's own button rather than opening the scene itself, so both ways in
  // share one handler.
  kit::Pill(object(), "vehicle", "Start it up", {{kColumnLeft + 140, 540}, {280, theme::kTarget}},
            kit::Tone::kAccent, icon::kKey)
      .on_click.Bind([this] { cards_[front_->currentValue]->Press(); });
}

void VehicleList::BuildCards(RunState& run) {
  Object& window = kit::Group(object(), "window", kWindow.centre);
  window.Add<Rect>(kWindow.size).clips = true;
  strip_ = &kit::Group(window, "strip");
  for (const Vehicle& vehicle : vehicles_) {
    // The count of cards so far is this card's index, so the cards land at 0, 400, 800 and so on.
    // That holds only while push_back stays at the end of the loop.
    const Vec2 place{static_cast<float>(cards_.size()) * kPitch, 0};
    Button& button = kit::Tile(*strip_, fmt::format("vehicle-{}", vehicle.tag), {place, kCard});
    Object& card = button.object();
    menu::Portrait(card, vehicle, {0, 38}, 276);
    kit::Label(card, vehicle.name, {{0, -58}});
    kit::Label(card, vehicle.engine_line, {{0, -95}}, theme::kBody.Sized(22));
    // The selection component sits on the card itself, so the captured reference lives as long as
    // the button that uses it. Presses are ignored while swiped_ is set, so dragging the list does
    // not open a vehicle.
    button.on_click.Bind([this, &item = card.Add<VehicleSelection>(run, vehicle.SceneName())] {
      if (!swiped_) item.OnSelection();
    });
    cards_.push_back(&button);
  }
  // The frame is a child of the strip, so it slides with the cards and Scroll can place it in the
  // same coordinates as theirs.
  frame_ = &kit::Shape(*strip_, {{}, kCard},
                       {.color = theme::kAccent, .radius = theme::kPanelRadius, .stroke = 3})
                .object();
}

// It only shows the position: a drag would leave the list out of step with its counter.
void VehicleList::BuildScrollbar() {
  Object& track =
      kit::Shape(object(), kScrollbar, {.color = theme::kHairline, .radius = kFullyRound}).object();
  // The handle takes one vehicle's share of the track: with 12 vehicles, 1584 / 12 = 132.
  const Vec2 size = kScrollbar.size / Vec2{vehicles_.size(), 1};
  Image& handle = kit::Shape(track, {{}, size}, {.color = theme::kAccent, .radius = kFullyRound});
  scrollbar_ = &track.Add<Scrollbar>();
  scrollbar_->interactable = false;
  scrollbar_->SetParts(&handle.object(), nullptr, size.x / 2);
  scrollbar_->on_value_changed.Bind(*this, &VehicleList::Scroll);
}

void VehicleList::BuildArrows(RunState& run) {
  // Puts the left arrow at the x of the corner button, and the right arrow as far from the centre
  // on the other side.
  const Vec2 reach{kCanvasCentre.x - menu::kCornerButton.x, 0};
  previous_ = &kit::IconButton(object(), "previous", icon::kLeft, kWindow.centre - reach);
  next_ = &kit::IconButton(object(), "next", icon::kRight, kWindow.centre + reach);
  // Each arrow carries its own incrementer, and both share the scrollbar and the counter. A step
  // of 1 / last() moves the list by exactly one card. The kind is read from the first vehicle
  // alone, so a list must hold only cars or only bikes.
  const auto arrow = [&](Button& button, Button& other) -> ScrollbarIncrementer& {
    return button.object().Add<ScrollbarIncrementer>(
        run, ScrollbarIncrementer::Links{.button = button,
                                         .target = scrollbar_,
                                         .theOtherButton = &other,
                                         .step = 1.F / static_cast<float>(last()),
                                         .isCar = !vehicles_.front().is_bike(),
                                         .counter = counter_});
  };
  previous_->on_click.Bind(arrow(*previous_, *next_), &ScrollbarIncrementer::Decrement);
  next_->on_click.Bind(arrow(*next_, *previous_), &ScrollbarIncrementer::Increment);
}

// A swipe along the cards works the arrows, and so keeps the counter right.
void VehicleList::FollowSwipe() {
  const std::span<const Touch> touches = world().input().touches();
  // A lifted finger, or a second one, ends the swipe and clears swiped_, which lets cards be
  // pressed again.
  if (touches.size() != 1 || touches[0].phase == TouchPhase::kEnded) {
    swipe_from_.reset();
    swiped_ = false;
    return;
  }
  const float x = touches[0].position.x;
  // A swipe starts only while a card is held, so a finger dragged elsewhere on the screen does not
  // move the list.
  if (!swipe_from_ && std::ranges::any_of(cards_, &Button::held)) swipe_from_ = x;
  if (!swipe_from_ || std::abs(x - *swipe_from_) < kSwipe) return;
  // Moving the finger left pulls later cards into view, hence the next arrow.
  Button& arrow = x < *swipe_from_ ? *next_ : *previous_;
  if (arrow.interactable) arrow.Press();
  // Measuring starts again from here, so one long drag can take several steps: from 500, reaching
  // 420 gives one and reaching 340 another. It restarts even if the arrow was disabled at an end.
  swipe_from_ = x;
  swiped_ = true;
}

// The card in front keeps the second slot, except at the ends, where the window stays full.
void VehicleList::Scroll(float value) {
  // With 12 vehicles, a value of 5 / 11 gives position 5 and first 4. The strip goes to -600 -
  // 1600 = -2200, so card 5, at 2000 on the strip, shows at -200, the second slot. At position 0
  // first stays 0 and the frame is in the first slot; at position 11 it stops at 8 and the frame
  // is in the fourth.
  const float position = value * static_cast<float>(last());
  const float first = std::clamp(position - 1, 0.F, static_cast<float>(last() + 1 - kCardsInView));
  strip_->transform().position.x = (kPitch - kWindow.size.x) / 2 - first * kPitch;
  frame_->transform().position.x = position * kPitch;
}

}  // namespace motorhum
