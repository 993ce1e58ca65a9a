// The older menu's pages of vehicles. The code of the page lives in the preference
// "iVehiclesMenu", so the menu opens where it was left.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

#include "platform/scene/behaviour.h"
#include "shell/build_index_menu.h"

namespace motorhum {

enum class PageItem {
  kMotorbikeMenu,
  kCarMenu,
  kRideRaceMenu,
  kZX10R,
  kNinja400,
  kCB400,
  kJawa2s,
  kVespa2s,
  kSTriple,
  kDragMenu,
  kHuracan,
  kFiesta,
  kMustang,
  kGTRR34,
  kGTRR35,
  kCorvette,
  kBackArrow,
  kForwardArrow,
  kQuitButton,
};

class PageItems {
 public:
  Object*& operator[](PageItem item) { return objects_[static_cast<std::size_t>(item)]; }

  void SetShown(std::initializer_list<PageItem> items, bool shown);
  void HideAll();

 private:
  std::array<Object*, static_cast<std::size_t>(PageItem::kQuitButton) + 1> objects_{};
};

class MainMenuVehiclesScript : public Behaviour, public SectionButton {
 public:
  MainMenuVehiclesScript(Object& object, const PageItems& items, Button& vehicle_button)
      : Behaviour(object), SectionButton(vehicle_button, /*logs=*/true), items_(items) {}

  void Start() override;

  // Shows the stored page. A code that is no page's changes nothing.
  void VehiclesActivate();
  void BackButton();
  void ForwardButton();
  void Vehicles1DeActivate() { items_.HideAll(); }
  void VehiclesDeActivate();

  // The buttons of the three groups only store their page, for the next VehiclesActivate.
  void CarsActivate();
  void MotorBikes1Activate();
  void RideRaceActivate();
  void MotorBikes1DeActivate();

  int iMainMenuVehicle = 1;

 private:
  int StoredPage() const;
  void StorePage(int code);

  PageItems items_;
};

// Hides the Mustang's two body buttons, for good, once its vehicle button has been hidden.
class MustangVehiclesTest : public Behaviour {
 public:
  MustangVehiclesTest(Object& object, Object& vehicle_button, Object& gt350_button,
                      Object& gt500_button)
      : Behaviour(object),
        vehicle_button_(vehicle_button),
        gt350_button_(gt350_button),
        gt500_button_(gt500_button) {}

  void Update() override;

 private:
  Object& vehicle_button_;
  Object& gt350_button_;
  Object& gt500_button_;
};

}  // namespace motorhum
