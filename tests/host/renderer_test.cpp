/*
 * Renders a small model off screen and judges it by the middle pixel alone. The steps build on one
 * another: the same car is lit, repainted and then hidden.
 */
#include <gtest/gtest.h>

#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/model_instance.h"
#include "platform/render/screenshots.h"
#include "platform/scene/world.h"
#include "support/small_model.h"
#include "support/temp_folder.h"

namespace motorhum {
namespace {

TEST(Renderer, DrawsAModelInItsPaintUnderEveryLightingUntilItIsHidden) {
  const TempFolder folder;
  folder.Write("models/car.glb", SmallGlb());
  World world({.assets = {.made = folder.path()}});
  auto& car = world.AddObject("car").Add<ModelInstance>("car");
  world.AddObject("camera").Add<Camera>().transform().position = {0, 1, 5};
  Screenshots screenshots(world, {64, 36});
  const auto red_over_green = [&] {
    const Bitmap picture = screenshots.Take();
    // Row 18, column 32 is the centre of a 64 by 36 picture.
    const std::size_t middle = (18 * 64 + 32) * Bitmap::kChannels;
    // The difference is a signed int, so it falls below 0 when green leads.
    return picture.pixels[middle] - picture.pixels[middle + 1];
  };

  for (const char* place : {"tunnel", "road", "garage"}) {
    world.AddObject(place).Add<Environment>(place);
    EXPECT_GT(red_over_green(), 60) << place;
  }
  car.MaterialNamed("body").color = {0, 1, 0};
  EXPECT_LT(red_over_green(), -60);
  car.NodeNamed("door").Hide();
  // With the door hidden the middle shows no strong red or green.
  EXPECT_NEAR(red_over_green(), 0, 20);
}

}  // namespace
}  // namespace motorhum
