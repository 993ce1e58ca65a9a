// The main menu's screens: the entry animation, the two vehicle lists, about, the instructions and
// more games. Its tweens are never cancelled; a second press adds its own on top.
#pragma once

#include <string>
#include <utility>

#include "core/run_state.h"
#include "core/singleton.h"
#include "platform/scene/behaviour.h"

namespace motorhum {

class CanvasGroup;
class Image;
class Tween;

class UiManager : public Behaviour, public Singleton<UiManager> {
 public:
  // A button that slides to the place of a marker while it fades in.
  struct Entrance {
    CanvasGroup& button;
    Object& final_place;
  };

  struct VehicleList {
    CanvasGroup& button;
    Object& upper_place;
    Object& lower_place;
    Object& panel;
    Object& latest;  // the what's-new panel
  };

  // A panel that opens and closes by the fill of its background.
  struct Sheet {
    Image& background;
    Object& contents;
    bool opened = false;
  };

  struct Links {
    Entrance main_menu;
    Entrance how_to_play;
    Entrance about;
    Object& gameCloseButton;
    Object& vehicleSelectionBackButton;
    VehicleList cars;
    VehicleList bikes;
    Sheet about_sheet;
    Sheet instruction_sheet;
    Object& MoreGamesScreen;
    std::string store_address;
  };

  UiManager(Object& object, RunState& run, Links links)
      : Behaviour(object), run_(run), links_(std::move(links)) {}

  void Start() override { OnAnimateInitialScreen(); }

  void OnAnimateInitialScreen();
  void OnPressedVehicleSelectionButton(bool isCarPressed);
  void OnPressedBackButton();
  void OnPressedMainMenu();
  void OnPressedAbout();
  void OnPressedInstruction();
  void OnPressedMoreGamesScreen();
  void OnPressedCloseButton();
  void OpenMotorhumTour();

  bool isAboutOpened() const { return links_.about_sheet.opened; }
  bool isInstructionOpened() const { return links_.instruction_sheet.opened; }
  bool isMoreGamesScreenOpened() const { return links_.MoreGamesScreen.shown(); }

  const VehicleList& cars() const { return links_.cars; }
  const VehicleList& bikes() const { return links_.bikes; }
  void ShowListButtons(bool shown);

  // The lists' positions, which their arrows keep.
  int carSelectionValue = 0;
  int bikeSelectionValue = 0;

 private:
  Tween& MoveTo(const CanvasGroup& button, const Object& place, double seconds);
  void Toggle(Sheet& sheet, Sheet& other, bool hides_back_button);
  void HideLists();
  void HideSideScreens();

  RunState& run_;
  Links links_;
};

}  // namespace motorhum
