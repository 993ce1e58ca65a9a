/*
 * Answers the main menu's buttons with tweens, and leaves much of what a press changes to the
 * callbacks that run when they complete, so the screen and the sheets' opened flags can lag behind
 * the press. The lists' two buttons are hidden when a list, a sheet or more games opens. The
 * callbacks hold this manager and references into its links, so both must outlive the tweens.
 */
#include "shell/ui_manager.h"

#include "core/audio_controller.h"
#include "platform/base/log.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/ui_tweens.h"

namespace motorhum {
namespace {

constexpr double kSheetSeconds = 0.4;

struct EntranceTiming {
  double move_seconds;
  double fade_seconds;
  double delay;
};

constexpr EntranceTiming kMainMenuEntrance{0.6, 0.5, 0};
constexpr EntranceTiming kHowToPlayEntrance{0.6, 0.6, 0.15};
constexpr EntranceTiming kAboutEntrance{0.6, 0.6, 0.3};
constexpr EntranceTiming kListButtonEntrance{0.8, 0.8, 0.25};

Tween& Drain(UiManager::Sheet& sheet) {
  return TweenFill(sheet.background, 0, kSheetSeconds).SetEase(Ease::kInBack);
}

// Leaves the opened flag alone, which suits Toggle: it has cleared the other sheet's flag before
// the drain began.
void Hide(UiManager::Sheet& sheet) {
  sheet.contents.Hide();
  sheet.background.object().Hide();
}

void Shut(UiManager::Sheet& sheet) {
  Hide(sheet);
  sheet.opened = false;
}

}  // namespace

void UiManager::OnAnimateInitialScreen() {
  const auto enter = [this](const Entrance& entrance, const EntranceTiming& timing) -> Tween& {
    MoveTo(entrance.button, entrance.final_place, timing.move_seconds).SetDelay(timing.delay);
    return TweenAlpha(entrance.button, 1, timing.fade_seconds).SetDelay(timing.delay);
  };
  enter(links_.main_menu, kMainMenuEntrance);
  enter(links_.how_to_play, kHowToPlayEntrance);
  // About finishes fading at 0.3 + 0.6 = 0.9 s. The lists' buttons are shown then, while their own
  // tweens, begun at 0.25 s, run on to 1.05 s.
  enter(links_.about, kAboutEntrance).OnComplete([this] { ShowListButtons(true); });
  enter({cars().button, cars().upper_place}, kListButtonEntrance);
  enter({bikes().button, bikes().lower_place}, kListButtonEntrance);
  Tween& close_button = world().tweens().Scale(links_.gameCloseButton, Vec3{1}, 0.2);
  close_button.SetEase(Ease::kOutBack).SetDelay(0.4);
}

void UiManager::OnPressedVehicleSelectionButton(bool isCarPressed) {
  const VehicleList& chosen = isCarPressed ? cars() : bikes();
  const VehicleList& other = isCarPressed ? bikes() : cars();
  PlayClick(run_, Click::kOptionElementTap);
  MoveTo(chosen.button, chosen.upper_place, 0.01).SetEase(Ease::kOutSine);
  // The lambda may keep chosen by reference, because it names a member of links_ and not a local
  // copy.
  MoveTo(other.button, other.lower_place, 0.01).SetEase(Ease::kOutSine).OnComplete([this, &chosen] {
    chosen.panel.Show();
    world().tweens().Scale(links_.vehicleSelectionBackButton, Vec3{1}, 0.3).SetEase(Ease::kOutBack);
  });
  ShowListButtons(false);
}

void UiManager::OnPressedBackButton() {
  PlayClick(run_, Click::kButton);
  Tween& shrink = world().tweens().Scale(links_.vehicleSelectionBackButton, Vec3{0}, 0.2);
  shrink.SetEase(Ease::kInBack).OnComplete([this] {
    HideSideScreens();
    HideLists();
    ShowListButtons(true);
  });
}

void UiManager::OnPressedMainMenu() {
  PlayClick(run_, Click::kButton);
  // Both sheets are drained whether open or not. Only this callback brings the lists' buttons
  // back, so it has to run even when about was never opened.
  Drain(links_.about_sheet).OnComplete([this] {
    Shut(links_.about_sheet);
    HideSideScreens();
    ShowListButtons(true);
  });
  Drain(links_.instruction_sheet).OnComplete([this] { Shut(links_.instruction_sheet); });
}

void UiManager::OnPressedAbout() {
  Toggle(links_.about_sheet, links_.instruction_sheet, /*hides_back_button=*/true);
}

void UiManager::OnPressedInstruction() {
  Toggle(links_.instruction_sheet, links_.about_sheet, /*hides_back_button=*/false);
}

void UiManager::OnPressedMoreGamesScreen() {
  PlayClick(run_, Click::kButton);
  // Kept in a local, because SetShown below changes what isMoreGamesScreenOpened answers and the
  // lists' buttons still need the earlier answer.
  const bool opens = !isMoreGamesScreenOpened();
  if (opens) {
    HideLists();
    Shut(links_.about_sheet);
    Shut(links_.instruction_sheet);
    HideSideScreens();
  }
  links_.MoreGamesScreen.SetShown(opens);
  ShowListButtons(!opens);
  log::Debug("MoreGamesScreen Loop1");
}

void UiManager::OnPressedCloseButton() {
  PlayClick(run_, Click::kButton);
  world().services().Quit();
}

void UiManager::OpenMotorhumTour() {
  PlayClick(run_, Click::kButton);
  world().services().OpenUrl(links_.store_address);
}

void UiManager::ShowListButtons(bool shown) {
  cars().button.object().SetShown(shown);
  bikes().button.object().SetShown(shown);
}

Tween& UiManager::MoveTo(const CanvasGroup& button, const Object& place, double seconds) {
  return world().tweens().Move(button.object(), place.transform().WorldPosition(), seconds);
}

// A sheet counts as opened only when its fill has ended, 0.4 s after the press, so a press before
// that starts another fill instead of a drain. The other sheet's flag falls at once, so a second
// press during its drain does not drain it again. hides_back_button matters only on opening.
void UiManager::Toggle(Sheet& sheet, Sheet& other, bool hides_back_button) {
  PlayClick(run_, Click::kButton);
  HideSideScreens();
  if (std::exchange(other.opened, false)) Drain(other).OnComplete([&other] { Hide(other); });

  if (sheet.opened) {
    Drain(sheet).OnComplete([this, &sheet] {
      Shut(sheet);
      ShowListButtons(true);
    });
    return;
  }
  sheet.background.object().Show();
  Tween& fill = TweenFill(sheet.background, 1, kSheetSeconds).SetEase(Ease::kOutBack);
  fill.OnComplete([this, &sheet, hides_back_button] {
    sheet.contents.Show();
    sheet.opened = true;
    ShowListButtons(false);
    HideLists();
    if (hides_back_button) links_.vehicleSelectionBackButton.transform().scale = Vec3{0};
  });
}

void UiManager::HideLists() {
  cars().panel.Hide();
  bikes().panel.Hide();
}

// The what's-new panels and more games.
void UiManager::HideSideScreens() {
  cars().latest.Hide();
  bikes().latest.Hide();
  links_.MoreGamesScreen.Hide();
}

}  // namespace motorhum
