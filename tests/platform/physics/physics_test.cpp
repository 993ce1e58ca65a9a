/*
 * Drives a box-shaped body through a world of colliders and checks where it ends and which
 * contacts it reports. The fixture owns the world and the rider; a test places its boxes, then
 * rides for a second at a time at a given velocity.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/body.h"
#include "platform/scene/world.h"

namespace motorhum {
namespace {

using testing::ElementsAre;
using testing::Pair;

class Rider : public Behaviour {
 public:
  explicit Rider(Object& object) : Behaviour(object), body_(object.Add<Body>(Vec3(2))) {}

  // Set anew in each fixed step, so the rider goes on pressing against a wall it has met.
  void FixedUpdate() override { body_.velocity = velocity; }
  void OnContact(std::string_view other) override {
    contacts.emplace_back(other, body_.velocity.x);
  }

  Vec3 velocity{0};
  std::vector<std::pair<std::string, float>> contacts;

 private:
  Body& body_;
};

class PhysicsBody : public testing::Test {
 protected:
  Object& AddBox(const std::string& name, Vec3 centre, Vec3 size) {
    Object& box = world_.AddObject(name);
    box.transform().position = centre;
    box.Add<Collider>(size);
    return box;
  }
  void RideASecond(Vec3 velocity) {
    rider_.velocity = velocity;
    for (int frame = 0; frame < kFramesPerSecond; ++frame) world_.Step();
  }

  World world_;
  Rider& rider_ = world_.AddObject("bike").Add<Rider>();
};

TEST_F(PhysicsBody, MeetsAThinWallAtFullSpeedOnceAndSlidesAlongIt) {
  AddBox("far wall", {110, 0, 0}, {0.1F, 10, 100});
  AddBox("wall", {100, 0, 0}, {0.1F, 10, 100});
  AddBox("hidden wall", {50, 0, 0}, {0.1F, 10, 100}).Hide();

  // At 25 units a frame, the rider could pass a wall 0.1 thick between two frames.
  RideASecond({1500, 0, 10});
  EXPECT_THAT(rider_.contacts, ElementsAre(Pair("wall", 1500)));
  // The wall's near face is at 100 - 0.05 = 99.95, and the rider reaches 1 ahead of its centre.
  EXPECT_NEAR(rider_.transform().position.x, 98.95, 0.01);
  EXPECT_NEAR(rider_.transform().position.z, 10, 0.01);

  // Backing off ends the contact, so the next meeting is reported as a new one.
  RideASecond({-10, 0, 0});
  RideASecond({20, 0, 0});
  EXPECT_THAT(rider_.contacts, ElementsAre(Pair("wall", 1500), Pair("wall", 20)));
}

TEST_F(PhysicsBody, TouchesEachPieceOfATrackWithoutCatchingOnTheJoints) {
  AddBox("first", {0, -2, 0}, {200, 2, 20});
  AddBox("second", {-200, -2, 0}, {200, 2, 20});

  // The pieces meet at x = -100, and their tops, at y = -1, are level with the rider's underside.
  RideASecond({-250, 0, 0});
  EXPECT_THAT(rider_.contacts, ElementsAre(Pair("first", -250), Pair("second", -250)));
  EXPECT_NEAR(rider_.transform().position.x, -250, 0.01);
}

}  // namespace
}  // namespace motorhum
