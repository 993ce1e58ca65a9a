// The main menu's small behaviours: a list item, the what's-new shortcuts, and the quit buttons.
#pragma once

#include <string>
#include <utility>

#include "core/run_state.h"
#include "platform/scene/component.h"
#include "shell/ui_manager.h"

namespace motorhum {

class VehicleSelection : public Component {
 public:
  VehicleSelection(Object& object, RunState& run, std::string target_scene_name)
      : Component(object), run_(run), target_scene_name_(std::move(target_scene_name)) {}

  void OnSelection() const;

 private:
  RunState& run_;
  std::string target_scene_name_;
};

class Whatsnewbutton : public Component {
 public:
  Whatsnewbutton(Object& object, RunState& run, UiManager& menu)
      : Component(object), run_(run), menu_(menu) {}

  // Shows the car list and counts it as being at the newest car. The scene has to move it there.
  void Whatsnew();
  void WhatsnewCar() { ShowLatest(menu_.cars()); }
  void WhatsnewBike() { ShowLatest(menu_.bikes()); }
  void WhatsnewCarOpenScene() const;
  void WhatsnewBikeOpenScene() const;

 private:
  void ShowLatest(const UiManager::VehicleList& list);

  RunState& run_;
  UiManager& menu_;
};

// These two quit without a click.
class QuiteGame : public Component {
 public:
  using Component::Component;
  void QuitGame() const;
};

class ApplicationManager : public Component {
 public:
  using Component::Component;
  void Quit() const;
};

}  // namespace motorhum
