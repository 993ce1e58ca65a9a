/*
 * Writes small shape files to a temporary folder, reads them as designs and checks the model they
 * become or the error they raise. The fixture first writes a shared file that each design
 * includes, so a test gives just the fields of its own.
 */
#include "assets/shapes/shape_file.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "assets/shapes/glb_writer.h"
#include "platform/graphics/model.h"
#include "support/temp_folder.h"

namespace motorhum::shapes {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ShapeFile : public testing::Test {
 protected:
  ShapeFile() {
    // The loop definition refers to itself, which is an error once a part uses it; tests that
    // merely include it still pass.
    folder_.Write("parts/shared.json", R"({
      "materials": {"paint": {"color": "#ffffff", "roughness": 0.25}},
      "define": {"cube": {"defaults": {"size": 1}, "parts": [{"box": "=size", "material": "paint"}]},
                 "loop": {"parts": [{"use": "loop"}]}}})");
  }

  Design Read(const std::string& fields) const {
    return ReadShapeFile(
        folder_.Write("toy.json", R"({"include": ["parts/shared.json"], )" + fields + "}"));
  }

  TempFolder folder_;
};

TEST_F(ShapeFile, BecomesAModelThatTheAppReads) {
  // Lengths are in thousandths. The two lamps of size 100 sit at x 400 and 800 and at y 100 *
  // sin(30) = 50, so they reach 850 across and from 0 to 100 up; the mirror adds the side down to
  // -850.
  Design design = Read(R"json(
    "unit": 0.001, "with": {"gap": 400}, "materials": {"paint": {"metallic": 1}},
    "parts": [{"turn": [0, 90, 0], "parts": [{"node": "tip", "at": [0, 0, 300]}]},
              {"node": "lamps", "repeat": 2, "mirror": true, "use": "cube", "with": {"size": 100},
               "at": ["=gap * (i + 1)", "=100 * sin(30)", 0]}])json");
  design.images["dot"] = {1, 1, {1, 2, 3, 255}};
  EXPECT_EQ(design.materials.at("paint").roughness, 0.25F);
  EXPECT_EQ(design.materials.at("paint").metallic, 1);
  EXPECT_EQ(design.root.children.size(), 2) << "the four lamps are one node";

  WriteGlb(design, folder_ / "toy.glb");
  const Model model = ReadModel(folder_ / "toy.glb");
  EXPECT_LT(glm::distance(model.bounds.min, Vec3{-0.85F, 0, -0.05F}), 1e-5F);
  EXPECT_LT(glm::distance(model.bounds.max, Vec3{0.85F, 0.1F, 0.05F}), 1e-5F);
  ASSERT_NE(model.FindNode("tip"), nullptr);
  // The turn of 90 degrees about y lays the tip's z axis along the model's x. Its place of 300
  // becomes 0.3, but a unit within the node stays 1, hence 1.3.
  EXPECT_LT(glm::distance(model.FindNode("tip")->to_model * Vec4{0, 0, 1, 1}, Vec4{1.3F, 0, 0, 1}),
            1e-5F);
  EXPECT_NE(model.FindImage("dot"), nullptr);
}

TEST_F(ShapeFile, SaysWhereAndWhatTheSlipIs) {
  const std::pair<std::string, std::string> slips[] = {
      {R"({"use": "cube", "trun": 1})", R"(toy.json: part 1: "trun" means nothing)"},
      {R"({"use": "cube", "with": {"size": "=2 * wide"}})", R"("wide" has no value)"},
      {R"({"use": "cube", "at": "=1 / 0"})", "cannot work out"},
      {R"({"use": "ball"})", R"("ball" is not defined)"},
      {R"({"use": "loop"})", "uses itself"},
      {R"({"box": 1, "material": "jam"})", R"(no material "jam")"},
      {R"({"loft": [[[0, 0], [1, 1]], [[0, 0]]]})", "equally many points"},
  };
  for (const auto& slip : slips) {
    EXPECT_THAT([&] { Read(R"("parts": [)" + slip.first + "]"); },
                ThrowsMessage<std::runtime_error>(HasSubstr(slip.second)));
  }
}

TEST_F(ShapeFile, AFullDiskIsAnErrorAndLeavesTheOldModel) {
  const std::filesystem::path file = folder_.Write("toy.glb", "old");
  // Every write to /dev/full fails as on a full disk. The link stands where WriteGlb puts its
  // unfinished file, so the failure comes before the old model is replaced.
  std::filesystem::create_symlink("/dev/full", folder_ / "toy.glb.partial");
  EXPECT_THROW(WriteGlb(Read(R"("parts": [{"use": "cube"}])"), file), std::runtime_error);
  EXPECT_EQ(folder_.Read("toy.glb"), "old");
}

}  // namespace
}  // namespace motorhum::shapes
