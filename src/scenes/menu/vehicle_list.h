// One of the main menu's two lists: a strip of cards between two arrows, and above it the name of
// the vehicle in front, with the button that opens it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/run_state.h"
#include "platform/scene/behaviour.h"
#include "scenes/vehicle/vehicles.h"

namespace motorhum {

class Button;
class ScrollHandler;
class Scrollbar;
class Showroom;
class Text;

class VehicleList : public Behaviour {
 public:
  // Fills `panel`. The arrows keep the list's position in `counter`.
  VehicleList(Object& panel, RunState& run, std::span<const Vehicle> vehicles, int& counter,
              Showroom& showroom);

  void Update() override;

  // Puts the list where its counter says, after something other than an arrow has set that.
  void FollowCounter();

 private:
  void BuildHeading();
  void BuildCards(RunState& run);
  void BuildScrollbar();
  void BuildArrows(RunState& run);
  void FollowSwipe();
  void Scroll(float value);
  int last() const { return static_cast<int>(vehicles_.size()) - 1; }

  std::span<const Vehicle> vehicles_;
  int& counter_;
  Showroom& showroom_;

  Scrollbar* scrollbar_ = nullptr;
  ScrollHandler* front_ = nullptr;
  Text* place_ = nullptr;
  Text* engine_ = nullptr;
  Object* strip_ = nullptr;
  Object* frame_ = nullptr;
  std::vector<Button*> cards_;
  Button* previous_ = nullptr;
  Button* next_ = nullptr;

  std::optional<float> swipe_from_;  // while a finger is down on the cards
  bool swiped_ = false;
};

}  // namespace motorhum
