#include "controllers/derived/bike_controller.h"

#include <cmath>
#include <string_view>

#include "support/bare_world.h"

namespace motorhum {
namespace {

class BikeMotion : public BareWorld {
 protected:
  void Ride(float bikespeed) {
    engine_.gear = 1;
    engine_.bikespeed = bikespeed;
  }
  float DegreesToTheRight() const {
    return glm::degrees(std::asin((bike_.transform().rotation * kAxisX).z));
  }

  Object& bike_ = Shown();
  Object& model_ = bike_.AddChild("model");
  Body& body_ = bike_.Add<Body>(Vec3{1});
  BikeController& rider_ = bike_.Add<BikeController>(engine_, body_, model_);
};

TEST_F(BikeMotion, TravelsAtTheRoadSpeedButOnlyInGear) {
  engine_.bikespeed = 36;
  rider_.Steer(0.5F);
  Wait(1);
  EXPECT_EQ(bike_.transform().position, Vec3{0});
  EXPECT_EQ(rider_.anglelean(), 0);

  rider_.Steer(0);
  Ride(36);
  Wait(1);
  EXPECT_NEAR(bike_.transform().position.x, -10, 0.01);
}

TEST_F(BikeMotion, SteersLessAtSpeedAndNotAtAllAtFullLean) {
  Ride(150);
  rider_.Steer(0.5F);
  Wait(1);
  EXPECT_NEAR(rider_.anglelean(), -30, 0.01);
  EXPECT_NEAR(DegreesToTheRight(), 3, 0.01);
  EXPECT_LT((model_.transform().rotation * kAxisY).x, 0) << "a model's right is its -x";

  Wait(0.5);
  const float heading = DegreesToTheRight();
  Wait(1);
  EXPECT_NEAR(rider_.anglelean(), -40.2, 0.01);
  EXPECT_EQ(DegreesToTheRight(), heading);
}

TEST_F(BikeMotion, ComesNearlyUprightUnderAKeyThatIsHeldToTheEnd) {
  Ride(30);
  world_.input().PostKey(Key::kLeft, true);
  Wait(0.3);
  EXPECT_GT(rider_.anglelean(), 8);
  const float heading = DegreesToTheRight();
  Wait(2);
  EXPECT_NEAR(rider_.anglelean(), 4.8, 0.01);
  EXPECT_LT(DegreesToTheRight(), heading);
}

TEST_F(BikeMotion, CrashesOnlyAboveFortyAndNeverOnTheTrack) {
  Ride(60);
  Frames(2);
  for (const std::string_view piece :
       {"Line001", "Line001_2", "Road_Track_A_01", "Track_C_002", "Track_B_Mesh"}) {
    rider_.OnContact(piece);
  }
  Ride(40);
  Frames(2);
  rider_.OnContact("barrier");
  EXPECT_FALSE(rider_.crashed());

  Ride(40.2F);
  Frames(2);
  rider_.OnContact("barrier");
  EXPECT_TRUE(rider_.crashed());
  EXPECT_FALSE(model_.shown());
  body_.velocity = {};
  Frames(2);
  EXPECT_EQ(body_.velocity, Vec3{0});
}

}  // namespace
}  // namespace motorhum
