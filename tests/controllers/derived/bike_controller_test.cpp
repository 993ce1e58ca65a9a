#include "controllers/derived/bike_controller.h"

#include <cmath>
#include <string_view>

#include "support/bare_world.h"
#include "support/heading.h"

namespace motorhum {
namespace {

constexpr float kKmh =
    5 * BikeController::kMetresPerUnit;  // metres a second in a km/h of road speed

// A bike laid as the drag scene lays it: it rides down the world's +z, so that x is sideways.
class BikeMotion : public BareWorld {
 protected:
  struct Bike {
    Object& object;
    Object& model;
    Body& body;
    BikeController& rider;
  };

  // Turned that many degrees to the right of straight down +z.
  Bike AddBike(float heading = 0) {
    Object& object = Shown();
    object.transform().Rotate(kAxisY, 90 - heading);
    Object& model = object.AddChild("model");
    Body& body = object.Add<Body>(Vec3{1});
    return {object, model, body, object.Add<BikeController>(engine_, body, model)};
  }

  void Ride(float bikespeed) {
    engine_.gear = 1;
    engine_.bikespeed = bikespeed;
  }

  // The bike's nose is its -x.
  static float DegreesToTheRight(const Bike& bike) {
    return motorhum::DegreesToTheRight(bike.object, -kAxisX);
  }

  Bike bike_ = AddBike();
};

TEST_F(BikeMotion, TravelsAtTheRoadSpeedButOnlyInGear) {
  engine_.bikespeed = 36;
  bike_.rider.Steer(0.5F);
  Wait(1);
  EXPECT_EQ(bike_.object.transform().position, Vec3{0});
  EXPECT_EQ(bike_.rider.anglelean(), 0);

  bike_.rider.Steer(0);
  Ride(36);
  Wait(1);
  EXPECT_NEAR(bike_.object.transform().position.z, 10, 0.01);
  EXPECT_NEAR(bike_.object.transform().position.x, 0, 1e-4);
}

// Half a second of steering at 30 degrees a second turns a bike with no speed sideways by three
// degrees. At 300 km/h the turn shrinks by the sine of the heading, the share of that speed which
// goes sideways: the steering is gone at 300 km/h of it.
TEST_F(BikeMotion, SteersLessTheFasterItGoesSidewaysWhateverItsSpeed) {
  bike_.object.Hide();
  Ride(300);
  const struct {
    float heading;
    float turn;
  } cases[] = {{0, 2.92F}, {30, 1.47F}, {-30, 1.53F}, {90, 0}};
  for (const auto& [heading, turn] : cases) {
    const Bike bike = AddBike(heading);
    bike.rider.Steer(0.5F);
    Wait(0.5);
    EXPECT_NEAR(DegreesToTheRight(bike) - heading, turn, 0.02) << heading;
    bike.object.Hide();
  }
}

TEST_F(BikeMotion, StopsSteeringAtFullLean) {
  Ride(150);
  bike_.rider.Steer(0.5F);
  Wait(1);
  EXPECT_NEAR(bike_.rider.anglelean(), -30, 0.01);
  EXPECT_LT((bike_.model.transform().rotation * kAxisY).x, 0) << "a model's right is its -x";

  Wait(0.5);
  const float heading = DegreesToTheRight(bike_);
  Wait(1);
  EXPECT_NEAR(bike_.rider.anglelean(), -40.2, 0.01);
  EXPECT_EQ(DegreesToTheRight(bike_), heading);
}

TEST_F(BikeMotion, ComesNearlyUprightUnderAKeyThatIsHeldToTheEnd) {
  Ride(30);
  world_.input().PostKey(Key::kLeft, true);
  Wait(0.3);
  EXPECT_GT(bike_.rider.anglelean(), 8);
  const float heading = DegreesToTheRight(bike_);
  Wait(2);
  EXPECT_NEAR(bike_.rider.anglelean(), 4.8, 0.01);
  EXPECT_LT(DegreesToTheRight(bike_), heading);
}

// Only the speed sideways makes a hit hard: more than 40 km/h of it.
TEST_F(BikeMotion, CrashesOnlyOnAHardHitFromTheSideAndNeverOnTheTrack) {
  bike_.object.Hide();
  const struct {
    float heading;
    float bikespeed;
    bool crashes;
  } cases[] = {{0, 300, false},    {90, 40, false},    {90, 40.2F, true}, {-90, 40.2F, true},
               {30, 79.8F, false}, {-30, 80.6F, true}, {150, 80.6F, true}};
  for (const auto& [heading, bikespeed, crashes] : cases) {
    const Bike bike = AddBike(heading);
    Ride(bikespeed);
    Frames(2);
    bike.rider.OnContact("barrier");
    EXPECT_EQ(bike.rider.crashed(), crashes) << heading << " at " << bikespeed;
    EXPECT_NEAR(std::abs(bike.body.velocity.x),
                bikespeed * kKmh * std::abs(std::sin(glm::radians(heading))), 1e-3);
    EXPECT_NE(bike.model.shown(), crashes);
    bike.object.Hide();
  }

  Ride(300);
  const Bike sideways = AddBike(90);
  Frames(2);
  for (const std::string_view piece :
       {"Line001", "Line001_2", "Road_Track_A_01", "Track_C_002", "Track_B_Mesh"}) {
    sideways.rider.OnContact(piece);
  }
  EXPECT_FALSE(sideways.rider.crashed());

  sideways.rider.OnContact("barrier");
  ASSERT_TRUE(sideways.rider.crashed());
  sideways.body.velocity = {};
  Frames(2);
  EXPECT_EQ(sideways.body.velocity, Vec3{0});
}

}  // namespace
}  // namespace motorhum
