/*
 * Checks the scripts around a vehicle: camera switch and menu, hints, rpm needle and turntables. A
 * test hands plain objects to a script, calls it or changes the engine, and reads back what is
 * shown or how far it turned. Some state is kept in run_, which scripts share, so a later script
 * can start with what an earlier one left.
 */
#include "presentation/animated_arrow_script.h"
#include "presentation/rpm_needle.h"
#include "presentation/vehicle_camera_view_change.h"
#include "presentation/vehicle_rotate.h"
#include "support/bare_world.h"
#include "support/heading.h"

namespace motorhum {
namespace {

using Presentation = BareWorld;

TEST_F(Presentation, TheViewToggleSwapsCamerasAndTheMenuReplacesTheOptionButtons) {
  Object &outside = Shown(), &console = Hidden(), &tachometer = Shown(), &option = Shown();
  auto& view = Shown().Add<VehicleCameraViewChange>("Ninja250CameraViewChange", run_, outside,
                                                    console, &tachometer);
  view.menu = {&Shown(), &Hidden(), &Hidden(), {&option}};

  view.ViewChange();
  EXPECT_TRUE(console.shown() && view.menu.ConsoleView->shown());
  EXPECT_FALSE(outside.shown() || tachometer.shown() || view.menu.Image360->shown());
  EXPECT_EQ(run_.console_switches.iNinja250CameraSwitch, 1);
  view.DefaultView();
  EXPECT_TRUE(outside.shown() && tachometer.shown() && !view.menu.Image360->shown());
  EXPECT_EQ(run_.console_switches.iNinja250CameraSwitch, 0);

  view.ViewToggle();
  EXPECT_TRUE(view.menu.DefaultView->shown() && !option.shown());
  // This hides the menu and leaves the option button hidden too. It has to count as a close, so
  // that the first toggle below opens the menu and the second brings the option back.
  view.CameraViewsDeactivatefromOptions();
  EXPECT_FALSE(view.menu.DefaultView->shown() || option.shown());
  view.ViewToggle();
  view.ViewToggle();
  EXPECT_TRUE(option.shown());
}

TEST_F(Presentation, TheHintsFollowTheUserOneAtATimeAndComeOnlyOnce) {
  const Hint hints[] = {{Hidden(), Hidden()}, {Hidden(), Hidden()}, {Hidden(), Hidden()}};
  const auto showing = [&] {
    Wait(0.5);
    int bits = 0;
    // The first hint ends up as the highest bit, so 0b100 is the first hint alone.
    for (const Hint& hint : hints) bits = bits << 1 | (hint.text.shown() ? 1 : 0);
    return bits;
  };
  Shown().Add<AnimatedArrowScript>("AnimatedArrow1ZX10RScript", run_, hints[0], hints[1], hints[2]);
  EXPECT_EQ(showing(), 0b100);
  const bool lit = hints[0].image.shown();
  Wait(0.25);
  EXPECT_NE(hints[0].image.shown(), lit);

  engine_.ikeyinfromtouch = KeyState::kOn;
  EXPECT_EQ(showing(), 0b010);
  engine_.istartfromtouch = StartRequest::kRunning;
  engine_.itrate = SoundState::kIdle;
  EXPECT_EQ(showing(), 0b001);
  engine_.itrate = SoundState::kRise;
  EXPECT_EQ(showing(), 0);

  // The engine is back where the first hint was due, but run_ is kept, and nothing comes a second
  // time.
  engine_ = {};
  Shown().Add<AnimatedArrowScript>("AnimatedArrow1ZX10RScript", run_, hints[0], hints[1], hints[2]);
  EXPECT_EQ(showing(), 0);
}

TEST_F(Presentation, ANeedleMovesInWholeStepsFollowsTheSweepAndIsSetRightAtIdle) {
  Object& needle = Shown();
  Shown().Add<RPMNeedle>(NeedleRow::Named("TransparentRPMConsoleH2"), engine_, needle);
  const struct {
    // During the sweep the needle follows rpmi, so it stands at 14 steps though rpm1 is 0. Later
    // it follows rpm1: 1134 is too little above 1100 to move it, and 1204 moves it 2 steps.
    int rpm1, sweep, rpmi, steps;
  } frames[] = {{0, 1, 500, 14},  {0, -1, 0, 0},    {1100, 0, 0, 30},
                {1134, 0, 0, 30}, {1204, 0, 0, 32}, {1100, 0, 0, 30}};
  for (const auto& frame : frames) {
    engine_.rpm1 = frame.rpm1;
    engine_.iconsolestartup = frame.sweep;
    engine_.rpmi = frame.rpmi;
    Frames(1);
    EXPECT_NEAR(DegreesToTheRight(needle), -frame.steps / 1.8, 1e-3) << frame.rpm1;
  }
}

TEST_F(Presentation, TurntablesTurnLevelAndSomeOnlyWhileTheEngineIsOff) {
  // With this engine running, FiestaRotate stays still although it is pressed.
  run_.Engine("AudioEngineAlto").itrate = SoundState::kIdle;
  const struct {
    const char* member;
    bool pressed;
    float degrees;
  } cases[] = {{"FiestaRotate", true, 0},     {"Ninja250Rotate", true, 30},
               {"ZX10Rscript", true, -30},    {"ZX10Rscript", false, 0},
               {"ZX10RotateMenu", false, 30}, {"HuracanRotate", true, 30},
               {"HuracanRotate", false, 30}};  // its flag lasts from the visit before
  for (const auto& each : cases) {
    auto& turntable = VehicleRotate::Mount(world_.root(), each.member, run_);
    if (each.pressed) turntable.RotatefromTouch();
    Wait(1);
    EXPECT_NEAR(DegreesToTheRight(turntable.deck()), each.degrees, 0.7) << each.member;
    // The deck's up axis must still point straight up in the world, so a turn about a tilted axis
    // fails.
    EXPECT_NEAR((turntable.deck().transform().WorldRotation() * kAxisY).y, 1, 1e-4) << each.member;
  }
}

TEST_F(Presentation, TheRightArrowAndTheFlagTogetherTurnNoFaster) {
  auto& turntable = VehicleRotate::Mount(world_.root(), "Ninja250Rotate", run_);
  turntable.RotatefromTouch();
  world_.input().PostKey(Key::kRight, true);
  world_.input().PostKey(Key::kUp, true);
  Wait(1);
  // Flag and key together give 30 degrees in the second, not 60.
  EXPECT_NEAR(DegreesToTheRight(turntable.deck()), 30, 0.7);
  EXPECT_NEAR(turntable.transform().position.y, -20, 0.5);
}

}  // namespace
}  // namespace motorhum
