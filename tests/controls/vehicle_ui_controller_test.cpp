/*
 * Plays a player's presses on a vehicle's controls and checks where things stand after given
 * times. OnPressedOption opens or closes a fan of option buttons, and each button slides out a
 * panel of its own. The controller holds a reference to the fixture's engine_, through which the
 * tests set the engine's state and read back the requests made. Place must come first in each
 * test, as it builds the controller and its options.
 */
#include "controls/vehicle_ui_controller.h"

#include "controls/option_element.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"
#include "support/bare_world.h"

namespace motorhum {
namespace {

constexpr Vec3 kOut{100, 0, 0};

class VehicleUi : public BareWorld {
 protected:
  // Gives the controller as many options as its row has. A further call points ui_ at a new
  // controller but appends to panels_, so panels_[i] belongs to Option(i) only after the first
  // call.
  void Place(std::string_view member) {
    ui_ = &Shown().Add<VehicleUiController>(UiRow::Named(member), run_, engine_);
    for (std::size_t i = 0; i < ui_->row().options.size(); ++i) {
      panels_.push_back(&Shown().Add<CanvasGroup>());
      // The first Sliding is the option's button and the second its panel; each rests at the
      // origin and slides to kOut.
      ui_->links.options.push_back(
          &Shown().Add<OptionElement>(run_, Sliding{Shown().Add<CanvasGroup>(), {}, kOut},
                                      Sliding{*panels_.back(), {}, kOut}, Shown().Add<Image>()));
    }
    Frames(1);
  }

  OptionElement& Option(int index) { return *ui_->links.options[index]; }
  static bool IsOut(const CanvasGroup& group) {
    return group.alpha == 1 && group.interactable && group.transform().position == kOut;
  }
  static bool IsHome(const CanvasGroup& group) {
    return group.alpha == 0 && group.transform().position == Vec3{0};
  }

  VehicleUiController* ui_ = nullptr;
  std::vector<CanvasGroup*> panels_;
};

TEST_F(VehicleUi, APanelOpensOnlyFromAnOpenFanAndRetractsBeforeItsButton) {
  Place("UiR35Controller");
  // The fan is still closed, so this press must do nothing.
  Option(1).OnPressedButton();
  Wait(1);
  EXPECT_TRUE(IsHome(*panels_[1]));

  ui_->OnPressedOption();
  Wait(0.6);
  EXPECT_TRUE(IsOut(Option(0).button().group));
  // The buttons leave one after another: at 0.6 s the first has arrived and the second has not.
  EXPECT_FALSE(IsOut(Option(1).button().group));
  Option(1).OnPressedButton();
  Wait(0.9);
  EXPECT_TRUE(IsOut(*panels_[1]));

  ui_->OnPressedOption();
  Wait(0.6);
  EXPECT_TRUE(IsHome(*panels_[1]));
  // A close works from the outside in: by 0.6 s the panel is home while its button still waits at
  // kOut, and 0.8 s later the button is home too.
  EXPECT_EQ(Option(1).button().group.transform().position, kOut);
  Wait(0.8);
  EXPECT_TRUE(IsHome(Option(1).button().group));
}

TEST_F(VehicleUi, OpeningTheFanCancelsACloseAtAnyStage) {
  Place("UiZx10RController");
  ui_->OnPressedOption();
  // Each round starts and ends with an open fan, so its first press closes and its second reopens.
  // The times catch the close at different points of its run.
  for (const double into_close : {0.1, 0.5, 0.8, 1.2}) {
    ui_->OnPressedOption();
    Wait(into_close);
    ui_->OnPressedOption();
    Wait(2);
    for (OptionElement* option : ui_->links.options) {
      EXPECT_TRUE(IsOut(option->button().group)) << into_close;
    }
  }
}

TEST_F(VehicleUi, ClosingTheFanWhileAPanelOpensLeavesNoPanelOut) {
  Place("UiZx10RController");
  ui_->OnPressedOption();
  Wait(1);
  Option(0).OnPressedButton();
  Wait(0.1);
  ui_->OnPressedOption();
  Wait(2);
  EXPECT_TRUE(IsHome(*panels_[0]));
  EXPECT_FALSE(Option(0).is_on());
}

TEST_F(VehicleUi, BackRequestsTheStopWheneverTheEngineRunsOrStarts) {
  // The back button loads this scene, so it has to be registered before the press.
  world_.scenes().Register({"MainMenu 1", [] {}});
  using enum StartRequest;
  const struct {
    SoundState state;
    StartRequest before, after;
  } cases[] = {{SoundState::kOff, kStopped, kStopped},
               {SoundState::kOff, kRunning, kStop},
               {SoundState::kRise, kRunning, kStop}};
  for (const auto& each : cases) {
    Place("UiR35Controller");
    // Set after Place, whose frame already runs with engine_; assigning the whole value also
    // clears what the previous case left.
    engine_ = {
        .ikeyinfromtouch = KeyState::kOn, .istartfromtouch = each.before, .itrate = each.state};
    ui_->OnPressedBackButton();
    Frames(1);
    EXPECT_EQ(engine_.istartfromtouch, each.after);
    EXPECT_EQ(engine_.ikeyinfromtouch, KeyState::kOff);
    EXPECT_EQ(world_.scenes().current(), "MainMenu 1");
  }
}

TEST_F(VehicleUi, TheMustangChangesItsBodyOnlyWithTheEngineOff) {
  Place("UiMustangController");
  auto& links = ui_->links;
  links.mustang500 = &Shown();
  links.mustang350 = &Hidden();
  links.warningCg = &Hidden().Add<CanvasGroup>(0.F);

  engine_.istartfromtouch = StartRequest::kRunning;
  ui_->OnPressedV8GT350();
  // The refusal shows as a note that is at full strength after 2 s and gone by 2.9 s, with the
  // body unchanged.
  Wait(2);
  EXPECT_TRUE(links.warningCg->visible() && links.warningCg->alpha == 1);
  Wait(0.9);
  EXPECT_FALSE(links.warningCg->visible() || links.mustang350->shown());

  engine_.istartfromtouch = StartRequest::kStopped;
  ui_->OnPressedV8GT350();
  ui_->OnPressedOption();
  EXPECT_TRUE(links.mustang350->shown() && !links.mustang500->shown());
  EXPECT_FALSE(Option(0).visible());
}

TEST_F(VehicleUi, TheIndicatorFlipsInItsVehiclesWords) {
  Place("UICb400Controller");
  ui_->links.exhaustPopOn = &Hidden();
  ui_->links.exhaustPopText = &Shown().Add<Text>();
  for (const bool on : {true, false}) {
    ui_->OnPressedExhaustPop();
    EXPECT_EQ(ui_->links.exhaustPopOn->shown(), on);
    EXPECT_EQ(ui_->links.exhaustPopText->text, on ? "SPORTS" : "NORMAL");
  }
}

}  // namespace
}  // namespace motorhum
