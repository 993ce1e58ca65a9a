/*
 * Measures how models move and turn, first with a mover on a bare object, then in the scene that
 * shows them. A test posts keys or slides the throttle, lets a fixed time pass and compares
 * position and heading with set figures. Headings are positive to the right. A frame lasts a
 * sixtieth of a second, which ties figures per frame to those per second.
 */
#include "presentation/model_motion.h"

#include <optional>
#include <string_view>

#include "platform/graphics/model_instance.h"
#include "presentation/ride_view.h"
#include "support/bare_world.h"
#include "support/drive.h"
#include "support/heading.h"

namespace motorhum {
namespace {

using ModelMotion = BareWorld;

TEST_F(ModelMotion, EachKeyboardMoverHasItsPaceAndItsSpin) {
  struct Case {
    std::string_view member;
    Key key;
    float way;
    float degrees;
  };
  for (const Case& c : {Case{"CarScript", Key::kUp, 10, 0},
                        {"CarScript", Key::kDown, -20, 0},
                        {"CarScript", Key::kLeft, 0, -30},
                        {"CarScript", Key::kSpace, 0, 0},
                        {"CarScriptHuracan", Key::kSpace, 0, 0},
                        {"CarScriptHuracan", Key::kRight, 0, 60},
                        {"NakedI4Bike", Key::kUp, 50, 0},
                        {"NakedI4Bike", Key::kSpace, 0, 30}}) {
    Object& model = Shown();
    model.Add<KeyboardMover>(KeyboardMoverRow::Named(c.member));
    world_.input().PostKey(c.key, true);
    Wait(1);
    // The key is let go here, or it would still be held when the next model is measured.
    world_.input().PostKey(c.key, false);
    EXPECT_NEAR(model.transform().position.z, c.way, 0.01) << c.member;
    EXPECT_NEAR(DegreesToTheRight(model), c.degrees, 0.01) << c.member;
  }
}

TEST_F(ModelMotion, TheDrivePastHurriesAndSinksByTheStretchItIsOn) {
  struct Case {
    float x;
    float hurry;
    float sink;
  };
  for (const Case& c :
       {Case{1100, 0, 0}, {800, 0, 2}, {400, 20, 1}, {0, 70, 1.7F}, {-700, 90, 12.5F}}) {
    Object& bike = Shown();
    bike.transform().position.x = c.x;
    bike.Add<BikeTranslate>();
    Frames(1);
    // One frame's step times 60 is the speed per second: at x = 400 that is 15 - 20 = -5 sideways,
    // 1 down and 350 ahead. Floats near 1100 lie about 0.00012 apart, which becomes 0.007 here,
    // within the margin.
    const Vec3 speed = (bike.transform().position - Vec3{c.x, 0, 0}) * 60.F;
    EXPECT_LT(glm::distance(speed, Vec3{15 - c.hurry, -c.sink, 350}), 0.02) << c.x;
  }
}

TEST_F(ModelMotion, TheDriveAwayDriftsEverFaster) {
  Object& bike = Shown();
  bike.Add<ZX10RBikeTranslate>();
  Wait(1);
  EXPECT_NEAR(bike.transform().position.y, -350, 0.01);
  EXPECT_NEAR(bike.transform().position.x, -19.7, 0.2);
  EXPECT_NEAR(DegreesToTheRight(bike), 15, 0.01);
}

TEST_F(ModelMotion, ARideMovesEvenlyThoughThePhysicsSkipsFrames) {
  auto& body = Shown().Add<Body>(Vec3{1});
  body.velocity.x = 60;
  const Transform& seen = body.object().AddChild("frame").Add<SmoothRide>(body).transform();
  Frames(3);
  // At 60 units a second, a frame is worth 1 unit. A model that merely copied the body would stand
  // still in a frame without a physics step and jump in the next.
  for (int frame = 0; frame < 12; ++frame) {
    const float before = seen.WorldPosition().x;
    Frames(1);
    EXPECT_NEAR(seen.WorldPosition().x - before, 1, 0.01);
  }
}

TEST(ModelMotionScene, ThePhysicsBikeFollowsItsAcceleratorAndTheKeys) {
  Drive drive("MotorhumScene-ModelMotion");
  drive.Tap("physics-bike");
  const Object& bike = *drive.world().root().Find("mover");
  drive.Slide("throttle", 0.5F);
  EXPECT_EQ(bike.transform().position.x, 0);
  drive.Wait(2);
  EXPECT_NEAR(bike.transform().position.z, 10, 0.2);
  drive.world().input().PostKey(Key::kRight, true);
  drive.Wait(2);
  EXPECT_NEAR(DegreesToTheRight(bike), 9.2, 0.1);
  // Facing +z with y up, the bike has its right towards -x.
  EXPECT_LT(bike.transform().position.x, -0.5);
}

// As the scene frames each model: the heading is that of the model, not of its mover.
TEST(ModelMotionScene, EachActTurnsItsModelToTheSideOfTheKey) {
  struct Case {
    std::string_view act;
    std::optional<Key> key;
    float degrees;  // to the right, in a second
  };
  for (const Case& c : {Case{"car", Key::kRight, 30},
                        {"car", Key::kLeft, -30},
                        {"spinning-car", std::nullopt, 30},
                        {"spinning-car", Key::kRight, 60},
                        {"spinning-car", Key::kLeft, 0},
                        {"spinning-car", Key::kSpace, 0},
                        {"naked-bike", Key::kRight, 30},
                        {"naked-bike", Key::kLeft, -30},
                        {"naked-bike", Key::kSpace, 30},
                        {"turntable", std::nullopt, 30},  // it starts switched on
                        {"turntable", Key::kRight, 30},
                        {"turntable", Key::kLeft, 0}}) {
    Drive drive("MotorhumScene-ModelMotion");
    drive.Tap(c.act);
    const ModelInstance* model = nullptr;
    // Keeps the first instance found, since later calls leave a set pointer as it is.
    drive.world().root().Find("act")->ForEach<ModelInstance>(
        [&model](ModelInstance& each) { model = model ? model : &each; });
    ASSERT_NE(model, nullptr) << c.act;
    // The scene may have turned the model already, so the turn is taken as a difference.
    const float before = DegreesToTheRight(model->object());
    if (c.key) drive.world().input().PostKey(*c.key, true);
    drive.Wait(1);
    EXPECT_NEAR(DegreesToTheRight(model->object()) - before, c.degrees, 1.5) << c.act;
  }
}

}  // namespace
}  // namespace motorhum
