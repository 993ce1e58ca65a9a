/*
 * Checks the tools that shape car bodies, then the finished car files. The small tests compare a
 * profile and a recess with values worked out by hand. The large one reads each car's file, looks
 * for the nodes it must have, flattens it to one mesh, measures that and sends rays at it.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "assets/shapes/car/marks.h"
#include "assets/shapes/ray_caster.h"
#include "assets/shapes/shape_file.h"

namespace motorhum::shapes {
namespace {

using ::testing::IsSupersetOf;

// Cuts each facet into a fan of triangles from its first point and adds their areas. These carry
// no sign, so the sum is right for convex facets.
float AreaOf(const Shell& shell, const std::string& material) {
  float area = 0;
  for (const auto& [points, own_material] : shell.facets()) {
    for (size_t i = 2; i < points.size() && own_material == material; ++i) {
      const Vec3 first = points[0].position;
      area +=
          glm::length(glm::cross(points[i - 1].position - first, points[i].position - first)) / 2;
    }
  }
  return area;
}

TEST(Profile, RoundsACornerWithinItsReachAndRunsOnStraight) {
  const Profile profile(std::vector<Corner>{{{0, 0, 0}}, {{1, 0, 0}, 0.2F}, {{2, 1, 0}}});
  EXPECT_FLOAT_EQ(profile(-1), 0);
  // A reach of 0.2 starts the bend at 0.8, so 0.79 is still flat, while at 1 the curve has left
  // the sharp corner's 0. Past the last corner the slope of 1 runs on: 1 + (3 - 2) = 2.
  EXPECT_FLOAT_EQ(profile(0.79F), 0);
  EXPECT_GT(profile(1), 0.02F);
  EXPECT_FLOAT_EQ(profile(1.5F), 0.5F);
  EXPECT_FLOAT_EQ(profile(3), 2);
}

TEST(Marks, ARecessHasItsOutlinesAreaAndWallsAllRoundEvenAtAHollowCorner) {
  Coachwork coachwork;
  coachwork.panels.AddFlat({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}}, "body");
  Mark recess;
  // An L: a 2 by 2 square less a 1 by 1 bite, hollow at (2, 2). Its area of 3 leaves 16 - 3 = 13
  // of the panel, and its outline is 8 long, so walls 0.5 deep cover 4.
  recess.stencil = {View::kFront, Outline({{3, 2}, {2, 2}, {2, 3}, {1, 3}, {1, 1}, {3, 1}})};
  recess.material = "floor";
  recess.wall_material = "wall";
  recess.depth = 0.5F;

  ApplyMarks({&recess, 1}, coachwork);

  EXPECT_FLOAT_EQ(AreaOf(coachwork.panels, "body"), 13);
  EXPECT_FLOAT_EQ(AreaOf(coachwork.panels, "floor"), 3);
  EXPECT_FLOAT_EQ(AreaOf(coachwork.panels, "wall"), 8 * 0.5F);
}

void CollectNames(const Node& node, std::set<std::string>& names) {
  names.insert(node.name);
  for (const Node& child : node.children) CollectNames(child, names);
}

// Through a gap, or on an inverted face, a ray from outside meets the back of a surface.
int RaysThatSeeABackFace(const Mesh& car, int rays) {
  const RayCaster caster(car);
  // The fraction of i * step spreads values evenly from 0 to 1 and is the same in every run. Each
  // coordinate has its own step, or they would move in line.
  const auto spread = [](int i, double step) { return static_cast<float>(std::fmod(i * step, 1)); };
  int count = 0;
  for (int i = 0; i < rays; ++i) {
    const float yaw = glm::radians(360 * spread(i, 0.618034));
    const Vec3 eye{6 * std::sin(yaw), 0.4F + 2.6F * spread(i, 0.414214), 6 * std::cos(yaw)};
    const Vec3 target{spread(i, 0.732051) * 1.8F - 0.9F, spread(i, 0.236068) * 1.1F + 0.1F,
                      spread(i, 0.645751) * 4.6F - 2.3F};
    const Vec3 direction = glm::normalize(target - eye);
    const auto hit = caster.Cast(eye, direction, 12);
    // On a back face the normal points along the ray. The bound of 0.4 leaves out faces met at a
    // grazing angle, more than about 66 degrees off the normal.
    if (hit && glm::dot(hit->normal, direction) > 0.4F) ++count;
  }
  return count;
}

struct CarCase {
  const char* tag;
  float length, height;  // Of the real car.
  std::vector<std::string> own_nodes = {};
};

class Car : public ::testing::TestWithParam<CarCase> {};

TEST_P(Car, IsWholeStandsOnTheGroundAndHasWhatTheAppTouches) {
  const CarCase& car = GetParam();
  Node root = ReadShapeFile(std::filesystem::path(MOTORHUM_DATA_DIR) / "shapes" /
                            (car.tag + std::string(".json")))
                  .root;
  std::set<std::string> names;
  CollectNames(root, names);
  EXPECT_THAT(names, IsSupersetOf({"headlamps", "taillamps", "exhaust-tip-0"}));
  EXPECT_THAT(names, IsSupersetOf(car.own_nodes));

  // The Mustang's file holds two bodies, and one of them is measured here. The names were gathered
  // first, so the removed body still counts among them.
  std::erase_if(root.children, [](const Node& node) { return node.name == "body-gt350"; });
  const Mesh shown = root.Flatten();
  EXPECT_LE(shown.triangles.size(), 60'000U);
  Box2 side;
  for (const Vertex& vertex : shown.vertices) side.Include(Project(View::kSide, vertex.position));
  EXPECT_NEAR(side.low.y, 0, 0.002);
  EXPECT_NEAR(side.high.y, car.height, 0.04);
  EXPECT_NEAR(side.size().x, car.length, 0.12);
  EXPECT_NEAR(side.centre().x, 0, 0.05);
  EXPECT_LE(RaysThatSeeABackFace(shown, 20'000), 5);
}

INSTANTIATE_TEST_SUITE_P(
    Cars, Car,
    ::testing::Values(CarCase{"Alto", 3.4F, 1.6F},  // To the tip of its aerial.
                      CarCase{
                          "Mustang",
                          4.8F,
                          1.4F,
                          {"body-gt500", "body-gt350", "stripes-body-gt500", "stripes-body-gt350"}},
                      CarCase{"GTRR34", 4.6F, 1.36F}, CarCase{"GTRR35", 4.7F, 1.37F},
                      CarCase{"Supra", 4.5F, 1.27F},
                      CarCase{"CorvetteZR1", 4.6F, 1.23F, {"console-camera", "console-screen"}},
                      CarCase{"Hellcat", 5.0F, 1.45F}, CarCase{"Aventador", 4.8F, 1.14F},
                      CarCase{"S1000RR", 4.5F, 1.17F, {"console-camera", "console-screen"}},
                      CarCase{"Ferrari488", 4.6F, 1.21F}),
    [](const auto& each) { return each.param.tag; });

}  // namespace
}  // namespace motorhum::shapes
