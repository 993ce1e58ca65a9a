// The main menu's 3D view: one vehicle turning in the garage, to the right of the menu's words.
#pragma once

#include <string_view>

#include "core/run_state.h"
#include "platform/scene/component.h"
#include "scenes/vehicle/vehicles.h"

namespace motorhum {

class Showroom : public Component {
 public:
  static constexpr std::string_view kPlace = "garage";

  Showroom(Object& object, RunState& run, const Vehicle& first);

  // Does nothing if it is on the stage already.
  void Present(const Vehicle& vehicle);

 private:
  Object& camera_;
  Object& deck_;
  Object* exhibit_ = nullptr;
  const Vehicle* vehicle_ = nullptr;
};

}  // namespace motorhum
