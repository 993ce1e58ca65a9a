/*
 * Orbits a camera by touch and checks where it ends up. Place makes the eye with its zoom script,
 * Drag moves a finger and waits until the coasting stops, and Bearing turns the eye's position
 * into an angle to compare. The gates read engine_ and run_, which outlast a single camera, so
 * cases that share them have to reset them.
 */
#include "presentation/vehicle_camera_zoom.h"

#include <cmath>
#include <functional>

#include "platform/graphics/camera.h"
#include "presentation/vehicle_camera_view_change.h"
#include "support/bare_world.h"

namespace motorhum {
namespace {

class OrbitCamera : public BareWorld {
 protected:
  // The eye starts 5 units out on +z, at bearing 0. Another call replaces both pointers.
  void Place(std::string_view member) {
    Object& eye = Shown();
    eye.transform().position = {0, 0, 5};
    camera_ = &eye.Add<Camera>();
    orbit_ =
        &eye.Add<VehicleCameraZoom>(CameraRow::Named(member), run_, engine_, *camera_, Shown());
    Frames(1);
  }

  // The finger lifts after its last move, and the inertia runs out.
  void Drag(Vec2 from, float per_frame, int frames) {
    // One touch more than the number of moves, as the first sets the finger down: 5 moves of 10
    // from 900 end at 950 in six frames.
    for (int frame = 0; frame <= frames; ++frame) {
      world_.input().PostTouch(0, from + Vec2{per_frame * static_cast<float>(frame), 0});
      Frames(1);
    }
    world_.input().PostLiftAll();
    Frames(30);
  }

  // From +z towards +x.
  float Bearing() const {
    const Vec3 position = orbit_->transform().position;
    // The range is -180 to 180 and straight behind can be either end, so tests of that take the
    // absolute value.
    return glm::degrees(std::atan2(position.x, position.z));
  }

  Camera* camera_ = nullptr;
  VehicleCameraZoom* orbit_ = nullptr;
};

TEST_F(OrbitCamera, ASteadyDragTurnsTheVehicleWithTheFingerAndCoastsOn) {
  Place("ZX10RCameraZoom");
  float before = 0;
  for (int frame = 0; frame < 12; ++frame) {
    before = Bearing();
    world_.input().PostTouch(0, {500 + 50 * frame, 500});
    Frames(1);
  }
  EXPECT_NEAR(Bearing() - before, -7, 1e-3);  // the eye goes left, so the near side goes right

  world_.input().PostLiftAll();
  before = Bearing();
  Frames(10);
  EXPECT_LT(Bearing(), before - 10);
  before = Bearing();
  Frames(10);
  EXPECT_EQ(Bearing(), before);
}

TEST_F(OrbitCamera, TakesAGestureOnlyThroughAllItsGates) {
  const struct {
    const char* member;
    float x;
    std::function<void()> arrange;
    int direction;
  } cases[] = {
      {"ZX10RCameraZoom", 1400, [&] { engine_.rpm1 = 2999; }, -1},
      {"ZX10RCameraZoom", 900, [&] { engine_.rpm1 = 3000; }, 0},
      {"ZX10RCameraZoom", 900, [&] { orbit_->isUiOpened = true; }, 0},
      {"ZX10RCameraZoom", 300, [] {}, 0},
      {"MustangCameraZoom", 1400, [] {}, 0},
      {"MustangCameraZoom", 900, [&] { run_.settings.iSettingWindow = 1; }, -1},
      {"R35CameraZoom", 900, [&] { run_.settings.iSettingWindow = 1; }, 0},
      {"CorvetteCameraZoom", 900, [&] { engine_.rpm1 = 7000; }, -1},
      {"CorvetteCameraZoom", 900, [&] { engine_.itrate = SoundState::kBlip; }, 0},
      {"CorvetteConsoleCameraZoom", 900, [&] { orbit_->isUiOpened = true; }, 1},
  };
  for (const auto& each : cases) {
    engine_ = {};
    run_.settings = {};
    Place(each.member);
    // Has to follow Place, since some cases write through the orbit_ that it sets.
    each.arrange();
    Drag({each.x, 500}, 10, 5);
    EXPECT_EQ(glm::sign(Bearing()), each.direction) << "case " << &each - cases;
  }
}

TEST_F(OrbitCamera, SpreadingTwoFingersZoomsInAsFarAsItsLimit) {
  Place("ZX10RCameraZoom");
  const auto spread_to = [&](float x) {
    world_.input().PostTouch(0, {500, 500});
    world_.input().PostTouch(1, {x, 500});
    Frames(1);
    return camera_->field_of_view;
  };
  EXPECT_FLOAT_EQ(spread_to(600), 40);
  // The gap grew from 100 to 200, which took off 3.5. At that rate the next 1200 would take off 42
  // but stop at 35, and closing by 1300 would add 45.5 but stop at 70.
  EXPECT_FLOAT_EQ(spread_to(700), 36.5);
  EXPECT_FLOAT_EQ(spread_to(1900), 35);
  EXPECT_FLOAT_EQ(spread_to(600), 70);
}

TEST_F(OrbitCamera, EveryExhaustTurnEndsBehindTheVehicleWhateverWasOrbited) {
  Place("R35CameraZoom");
  // The turns follow one another on one camera, so the third starts from behind, with no drag
  // before it.
  for (const int frames : {0, 9, 0, 100}) {
    if (frames > 0) Drag({1250, 500}, -8, frames);
    orbit_->ExhaustViewCamera();
    Frames(5);
    orbit_->ExhaustViewCamera();  // ignored while the turn runs
    Frames(16);
    EXPECT_NEAR(std::abs(Bearing()), 180, 0.01);
    EXPECT_EQ(camera_->field_of_view, 55);
  }
}

TEST_F(OrbitCamera, HiddenDuringItsTurnItFinishesAtTheNextRequest) {
  Place("H2CameraZoom");
  orbit_->ExhaustViewCamera();
  Frames(7);
  orbit_->object().Hide();
  orbit_->ExhaustViewCamera();
  orbit_->object().Show();
  orbit_->ExhaustViewCamera();
  Frames(21);
  EXPECT_NEAR(std::abs(Bearing()), 180, 0.01);
}

TEST_F(OrbitCamera, AConsoleSwitchLeftOnBlocksTheTurnOnlyUntilTheSceneStarts) {
  run_.console_switches.iZX10CameraSwitch = 1;
  Place("STripleCameraZoom");
  orbit_->ExhaustViewCamera();
  Frames(21);
  EXPECT_EQ(Bearing(), 0);

  Shown().Add<VehicleCameraViewChange>("ZX10CameraViewChange", run_, orbit_->object(), Hidden(),
                                       nullptr);
  // The new script needs this frame to start, and until then the switch still blocks the turn.
  Frames(1);
  orbit_->ExhaustViewCamera();
  Frames(21);
  EXPECT_NEAR(std::abs(Bearing()), 180, 0.01);
}

}  // namespace
}  // namespace motorhum
